// Publishes the odds of one kind of unit draw, by grade and by entry, from the weights that the draw itself uses.
#pragma once

#include <vector>

#include "data/enums/gacha_type.h"
#include "lobby/odds/odds_table.h"
#include "ui/list/scroll_item.h"
#include "ui/windows/ui_element.h"

class Button;
class FrameItem;
class Image;
class Label;
class ScrollArea;
struct GachaData;

class GachaRatePopup final : public DismissibleWindow {
public:
    // Opens the window and calls `SetData`.
    static void Show(eGachaType type);

    std::string path() const override { return "OutGame/Popup/GachaPopup/GachaRatePopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void SetData(eGachaType type);
    const GachaData& Entry(int index) const { return *gachaDataList.at(index); }
    const OddsTable& Odds() const { return odds; }

private:
    Ref<Button> btnClose;
    Ref<ScrollArea> scrollArea;
    Ref<Object> pnlGradeRate;
    eGachaType gachaType = eGachaType::Max;
    std::vector<const GachaData*> gachaDataList;
    OddsTable odds;
};

class GachaRateItem final : public ScrollItem {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;

private:
    std::vector<Ref<Object>> gradeMarks;  // by `eGrade`
    Ref<Image> imgPosition;
    Ref<FrameItem> frameItem;
    Ref<Label> lblName, lblCount, lblRate;
};
