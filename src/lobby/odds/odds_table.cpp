/*
 * Turns weights into percentage texts, for single entries or summed by grade. The total grows with
 * each Add, so odds read before the last entry is in would be too high.
 */
#include "lobby/odds/odds_table.h"

#include "engine/core/text_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "lobby/units/unit_sprites.h"

namespace {

constexpr eGrade kListedGrades[] = {eGrade::S, eGrade::A, eGrade::B, eGrade::C, eGrade::D};

}  // namespace

std::string OddsText(int weight, int total, std::string_view format) {
    // The factor 100.0 forces floating-point division: 1 of 3 gives 33.3333, not 0. A total of 0
    // gives 0 instead of a division by zero.
    return FormatNumber(total > 0 ? weight * 100.0 / total : 0.0, format) + "%";
}

void OddsTable::Add(eGrade grade, int weight) {
    entries.push_back({grade, weight});
    total += weight;
}

std::string OddsTable::GradeOdds(eGrade grade) const {
    int weight = 0;
    // Weights S 5, A 15 and A 30 total 50, so A gets 45 of 50, "90.00%".
    for (const Entry& entry : entries) weight += entry.grade == grade ? entry.weight : 0;
    return OddsText(weight, total, "0.00");
}

void OddsTable::ShowGrades(Object& panel) const {
    for (int i = 0; i < std::ssize(kListedGrades); ++i) {
        Object& row = *panel.Child(i);
        row.GetInChildren<Image>()->SetSprite(GradeBadge(kListedGrades[i]));
        row.GetInChildren<Label>()->SetText(GradeOdds(kListedGrades[i]));
    }
}
