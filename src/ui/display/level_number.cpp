#include "ui/display/level_number.h"

#include <array>

#include "engine/core/text_format.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(LevelNumber);

void LevelNumber::Fields(FieldVisitor& field) {
    field("Obj_First", Obj_First);
    field("Obj_Second", Obj_Second);
    field("Obj_Third", Obj_Third);
    field("Obj_Exp", Obj_Exp);
    field("Obj_MaxLevel", Obj_MaxLevel);
}

void LevelNumber::SetLevel(int level, float expPer, bool isMaxLevel) {
    Level = level;
    ExpPer = expPer;
    ShowDigits();
    Obj_Exp->SetActive(!isMaxLevel);
    Obj_MaxLevel->SetActive(isMaxLevel);
    if (isMaxLevel) return;
    const std::string exact = FormatNumber(ExpPer, "0.0");
    const std::string shown = exact.ends_with(".0") ? FormatNumber(ExpPer, "0") : exact;
    Obj_Exp->Get<Label>()->SetText(FormatText("{0}<size=14>%</size>", shown));
}

void LevelNumber::ShowDigits() {
    const std::array holders{Obj_First, Obj_Second, Obj_Third};
    const std::string digits = std::to_string(Level);
    if (digits.size() > holders.size()) return;
    for (size_t place = 0; place < holders.size(); ++place) {
        holders[place]->SetActive(place < digits.size());
        if (place < digits.size()) holders[place]->Child(0)->Get<Label>()->SetText(digits.substr(place, 1));
    }
}
