/*
 * Derives a unit's values from its few stored fields and the game tables. `idx` selects the unit's
 * own row and `grade` the row with its base stat, level limit and piece cost, so nothing derived
 * is stored and a table change takes effect at once. The stat levels are not stored either: they
 * are worked out from how far `status` lies above the grade's base. Clothes are stored as costume
 * rows and pass through `WearingCostumeInfo` whenever keys are needed.
 */
#include "profile/user_unit_info.h"

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/fields.h"
#include "profile/pvp_info.h"

namespace {

const UnitGradeData& GradeRow(int grade) { return DataManagerQD::GetTable<UnitGradeData>().At(grade); }

}  // namespace

const UnitAbilityData& AbilitySlot::data() const { return DataManagerQD::GetTable<UnitAbilityData>().At(idx); }

void AbilitySlot::Fields(FieldVisitor& field) {
    field("Item1", idx);
    field("Item2", isLocked);
}

void UserUnitInfo::Fields(FieldVisitor& field) {
    field("idx", idx);
    field("isOwned", isOwned);
    field("grade", grade);
    field("piece", piece);
    field("status", status);
    field("costume", costume);
    field("ability", ability);
}

const UnitData& UserUnitInfo::unitData() const { return DataManagerQD::GetTable<UnitData>().At(idx); }
const UnitGradeData& UserUnitInfo::gradeData() const { return GradeRow(static_cast<int>(grade)); }
ePositionType UserUnitInfo::positionType() const { return unitData().PositionType; }
eGrade UserUnitInfo::originGrade() const { return unitData().Grade; }
int UserUnitInfo::skill() const { return unitData().Skill; }
std::string UserUnitInfo::name() const { return GString::Get(unitData().Name); }

int UserUnitInfo::power() const {
    // Single precision and this order: a last bit can decide the whole number that players compare.
    const UnitPowerScaleData& scale =
        DataManagerQD::GetTable<UnitPowerScaleData>().At(static_cast<int>(positionType()));
    float sum = scale.AtkRatio * static_cast<float>(atk());
    sum += scale.DefRatio * static_cast<float>(def());
    sum += scale.JmpRatio * static_cast<float>(jmp());
    sum += scale.SpdRatio * static_cast<float>(spd());
    for (const AbilitySlot& slot : ability) sum += slot.data().Power;
    // The cast cuts the fraction off instead of rounding: 812.9 becomes 812.
    return static_cast<int>(sum);
}

int UserUnitInfo::maxPiece() const {
    int sum = 0;
    // `eGrade::Max` marks a unit that has no grade yet, so it can still use the pieces of every
    // row from 0. A unit at grade 2 counts from row 2, its current row included.
    const int first = grade == eGrade::Max ? 0 : static_cast<int>(grade);
    for (int row = first; row < kGradeCount; ++row) sum += GradeRow(row).Piece;
    return sum;
}

// Stats and grade have to change together, because `GetStatUpLevel` measures the stats against the
// current grade's base. Afterwards it gives 0, so levels bought at the former grade are gone.
void UserUnitInfo::SetGrade(eGrade newGrade) {
    status.assign(kStatusCount, GradeRow(static_cast<int>(newGrade)).Stat_basic);
    grade = newGrade;
}

// With a base of 20, the stats 30, 25, 20 and 20 are 15 above it in total, which makes 3 levels of
// 5.
int UserUnitInfo::GetStatUpLevel(const std::vector<int>& stats) const {
    int raised = 0;
    for (const int value : stats) raised += value - gradeData().Stat_basic;
    return raised / kStatStep;
}

int UserUnitInfo::GetRemainStatUpLevel(const std::vector<int>& stats) const {
    return gradeData().Stat_max_level - GetStatUpLevel(stats);
}

WearingCostumeInfo UserUnitInfo::cosBaseInfo() const {
    WearingCostumeInfo set;
    set.SetBaseCostumeInfo(unitData().CostumeSet);
    return set;
}

WearingCostumeInfo UserUnitInfo::cosInfo() {
    WearingCostumeInfo set;
    set.SetCostume_IdxList(WornCostumes());
    return set;
}

void UserUnitInfo::SetCosInfo(const WearingCostumeInfo& set) { costume = set.GetCostume_IdxList(); }

// Dressing happens once: the list made from the base set has an entry for every part, even if all
// are -1, and so is no longer empty. Callers get the stored list itself, and their changes to it
// stay.
std::vector<int>& UserUnitInfo::WornCostumes() {
    if (costume.empty()) SetCosInfo(cosBaseInfo());
    return costume;
}

// Copies just these three fields; pieces, costume and abilities keep what they held before.
void UserUnitInfo::Mapped(const PvpUnitInfo& unit) {
    idx = unit.unitIdx;
    grade = unit.grade;
    status = unit.status;
}
