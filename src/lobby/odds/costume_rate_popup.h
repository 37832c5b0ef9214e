// Publishes the odds of a costume ticket, which picks evenly among the costumes that the player lacks.
#pragma once

#include <vector>

#include "ui/list/scroll_item.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
class ScrollArea;

class CostumeRatePopup final : public DismissibleWindow {
public:
    // Holds finished text and an icon name, so a row only copies them into its widgets.
    struct Line {
        std::string name;
        std::string odds;
        std::string icon;
    };

    std::string path() const override { return "OutGame/Popup/CostumeRatePopup/CostumeRatePopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    // A refresh rebuilds the list, so references to its lines should not be kept past one.
    const std::vector<Line>& CostumeList() const { return costumeList; }

private:
    Ref<Button> btnClose;
    Ref<ScrollArea> scrollArea;
    // Shown when no costume is lacking and the list is therefore empty.
    Ref<Object> objAllOwned;
    // Entry i belongs to scroll row i.
    std::vector<Line> costumeList;
};

class CostumeRateItem final : public ScrollItem {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;

private:
    Ref<Image> imgIcon;
    Ref<Label> lblName, lblRate;
};
