// Explains what each of the three positions does on the court.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class PositionInfoPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/PositionInfoPopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnClose;
};
