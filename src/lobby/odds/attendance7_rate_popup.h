// Publishes the three things that each chest of the 7-day streak may hold, with their odds.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
struct Attendance7Data;

class Attendance7RateItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(const Attendance7Data& day);

private:
    Ref<Label> lblDay;
    std::vector<Ref<Image>> imgIcons;
    std::vector<Ref<Label>> lblValues, lblRates;
};

class Attendance7RatePopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/AttendancePopup/Attendance7RatePopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnClose;
    std::vector<Ref<Attendance7RateItem>> itemList;  // by day
};
