#include "lobby/status/ability_rate_popup.h"

#include <array>

#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/toggle.h"
#include "lobby/status/ability_line.h"
#include "lobby/units/unit_sprites.h"
#include "ui/list/scroll_area.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(AbilityRatePopup);
REGISTER_COMPONENT(AbilityRateItem);

namespace {

constexpr std::array kListedGrades{eGrade::S, eGrade::A, eGrade::B, eGrade::C, eGrade::D};

std::string OddsText(int weight, int total, std::string_view format) {
    return FormatNumber(static_cast<float>(weight) * 100 / static_cast<float>(total), format) + "%";
}

}  // namespace

void AbilityRatePopup::Fields(FieldVisitor& field) {
    field("tabs", tabs);
    field("btnClose", btnClose);
    field("scrollArea", scrollArea);
    field("pnlGradeRate", pnlGradeRate);
}

void AbilityRatePopup::Init() {
    btnClose->onClick.Add(this, &AbilityRatePopup::Close);
    for (const ePositionType position : MembersOf<ePositionType>()) {
        tabs.at(ToInt(position))->onChange.Add(this, [this, position](bool isOn) {
            if (isOn) SetData(position);
        });
    }
}

void AbilityRatePopup::SetData(ePositionType position) {
    if (position == positionType) return;
    positionType = position;
    abilityDataList = DataManager::Instance().GetAbilityDataList(position);

    int total = 0;
    std::map<eGrade, int> gradeWeights;
    for (const UnitAbilityData* row : abilityDataList) {
        total += row->Rate;
        gradeWeights[row->Grade] += row->Rate;
    }
    rateList.clear();
    for (const UnitAbilityData* row : abilityDataList) rateList.push_back(OddsText(row->Rate, total, "0.0000"));
    for (const eGrade grade : kListedGrades) gradeRateDic[grade] = OddsText(gradeWeights[grade], total, "0.00");
    OnRefresh();
}

void AbilityRatePopup::OnRefresh() {
    scrollArea->SetScrollItemIndexCount(0, static_cast<int>(abilityDataList.size()));
    scrollArea->SetActive(0, true, true);
    for (int i = 0; i < std::ssize(kListedGrades); ++i) {
        Object& row = *pnlGradeRate->Child(i);
        row.GetInChildren<Image>()->SetSprite(GradeBadge(kListedGrades[i]));
        row.GetInChildren<Label>()->SetText(gradeRateDic[kListedGrades[i]]);
    }
}

void AbilityRateItem::Fields(FieldVisitor& field) {
    field("imgGrades", imgGrades);
    field("lblName", lblName);
    field("lblRate", lblRate);
}

void AbilityRateItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const AbilityRatePopup& window = *Owner().GetInParents<AbilityRatePopup>();
    const UnitAbilityData& ability = *window.GetAbilityDataList().at(index);
    for (int grade = 0; grade < std::ssize(imgGrades); ++grade)
        imgGrades[grade]->SetActive(grade == ToInt(ability.Grade));
    lblName->SetText(AbilityLine(ability, "F1"));
    lblRate->SetText(window.GetRateList().at(index));
}
