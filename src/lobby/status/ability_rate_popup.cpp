/*
 * Shows the abilities and odds of one position at a time. Switching on a tab leads to SetData,
 * which fetches the rows, adds up their rates and redraws. Each list item then finds the window
 * among its parents and reads its row and its odds by the same index.
 */
#include "lobby/status/ability_rate_popup.h"

#include "data/data_manager.h"
#include "engine/widgets/toggle.h"
#include "lobby/status/ability_line.h"
#include "ui/list/scroll_area.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(AbilityRatePopup);
REGISTER_COMPONENT(AbilityRateItem);

void AbilityRatePopup::Fields(FieldVisitor& field) {
    field("tabs", tabs);
    field("btnClose", btnClose);
    field("scrollArea", scrollArea);
    field("pnlGradeRate", pnlGradeRate);
}

void AbilityRatePopup::Init() {
    btnClose->onClick.Add(this, &AbilityRatePopup::Close);
    for (const ePositionType position : MembersOf<ePositionType>()) {
        // The enum value is the tab's index, so `at` throws if a position has no toggle.
        tabs.at(ToInt(position))->onChange.Add(this, [this, position](bool isOn) {
            if (isOn) SetData(position);
        });
    }
}

void AbilityRatePopup::SetData(ePositionType position) {
    // Selecting the current position again leaves the list as it is.
    if (position == positionType) return;
    positionType = position;
    abilityDataList = DataManager::Instance().GetAbilityDataList(position);
    // Starts from an empty table, or the rates of the previous position would count towards the
    // new odds.
    odds = {};
    for (const UnitAbilityData* row : abilityDataList) odds.Add(row->Grade, row->Rate);
    OnRefresh();
}

void AbilityRatePopup::OnRefresh() {
    scrollArea->SetScrollItemIndexCount(0, static_cast<int>(abilityDataList.size()));
    scrollArea->SetActive(0, true, true);
    odds.ShowGrades(*pnlGradeRate);
}

void AbilityRateItem::Fields(FieldVisitor& field) {
    field("imgGrades", imgGrades);
    field("lblName", lblName);
    field("lblRate", lblRate);
}

void AbilityRateItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    // The item is given only an index, so it works nowhere but inside this window.
    const AbilityRatePopup& window = *Owner().GetInParents<AbilityRatePopup>();
    const UnitAbilityData& ability = *window.GetAbilityDataList().at(index);
    for (int grade = 0; grade < std::ssize(imgGrades); ++grade)
        imgGrades[grade]->SetActive(grade == ToInt(ability.Grade));
    lblName->SetText(AbilityLine(ability, "F1"));
    lblRate->SetText(window.Odds().EntryOdds(index));
}
