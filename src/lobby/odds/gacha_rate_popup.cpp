/*
 * Shows the odds of one kind of draw as a panel by grade and a scroll list by entry. SetData loads
 * the entries and adds their weights to the odds table in the same order, so one index serves
 * both. Init draws nothing, because the kind of draw arrives only afterwards through SetData.
 */
#include "lobby/odds/gacha_rate_popup.h"

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/units/frame_item.h"
#include "lobby/units/unit_sprites.h"
#include "ui/list/scroll_area.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(GachaRatePopup);
REGISTER_COMPONENT(GachaRateItem);

namespace {

// The entry's PieceIdx is the key of the unit's row, which supplies grade, position and name.
const UnitData& UnitOf(const GachaData& entry) { return DataManagerQD::GetTable<UnitData>().At(entry.PieceIdx); }

}  // namespace

void GachaRatePopup::Show(eGachaType type) { UIManager::Instance().Open<GachaRatePopup>()->SetData(type); }

void GachaRatePopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("scrollArea", scrollArea);
    field("pnlGradeRate", pnlGradeRate);
}

void GachaRatePopup::Init() { btnClose->onClick.Add(this, &GachaRatePopup::Close); }

void GachaRatePopup::SetData(eGachaType type) {
    // The type starts as Max, so the first real type gets through; asking for the same type again
    // keeps the lists as they are.
    if (type == gachaType) return;
    gachaType = type;
    gachaDataList = DataManager::Instance().GetGachaDataList(type);
    // Without this, the weights of the previous type would stay in the total and lower every
    // percentage.
    odds = {};
    for (const GachaData* entry : gachaDataList) odds.Add(UnitOf(*entry).Grade, entry->Rate);
    OnRefresh();
}

void GachaRatePopup::OnRefresh() {
    scrollArea->SetScrollItemIndexCount(0, static_cast<int>(gachaDataList.size()));
    scrollArea->SetActive(0, true, true);
    odds.ShowGrades(*pnlGradeRate);
}

void GachaRateItem::Fields(FieldVisitor& field) {
    field("gradeMarks", gradeMarks);
    field("imgPosition", imgPosition);
    field("frameItem", frameItem);
    field("lblName", lblName);
    field("lblCount", lblCount);
    field("lblRate", lblRate);
}

void GachaRateItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const GachaRatePopup& window = *Owner().GetInParents<GachaRatePopup>();
    const GachaData& entry = window.Entry(index);
    const UnitData& unit = UnitOf(entry);

    imgPosition->SetSprite(PositionBadge(unit.PositionType));
    // Marks are matched by position to the grade's number, so at most one is lit.
    for (int grade = 0; grade < std::ssize(gradeMarks); ++grade)
        gradeMarks[grade]->SetActive(grade == ToInt(unit.Grade));
    frameItem->SetData(unit.idx, unit.Grade, true);
    lblName->SetText(GString::Get(unit.Name));
    lblCount->SetText(FormatText(GString::Get("UI_Count"), entry.PieceCount));
    // The index is valid here because the odds hold one entry for each item of the data list.
    lblRate->SetText(window.Odds().EntryOdds(index));
}
