/*
 * Tests the unit, grade, ability, collection, draw and costume tables, both row by row and against
 * each other. Much of it rests on position: a unit's idx is also looked up as a row of other
 * tables, and several tables must follow the order of an enumeration. Besides testing the rows
 * that exist, it goes through the positions, pools and costume parts to make sure that none is
 * left without a row. CheckUnitTables runs the groups, which share only the Checker.
 */
#include "bake/tables/checks/unit_checks.h"

#include <algorithm>

namespace bake {
namespace {

// The longest league series fields nine teams.
constexpr int kUnitsPerPosition = 9;
constexpr int kStatStep = 5;

void CheckUnits(Checker& check) {
    for (const UnitData& row : check.Rows<UnitData>()) {
        check.That(row, row.PositionType != ePositionType::Max, "needs a position");
        check.That(row, row.Grade <= eGrade::S, "draws show no starting grade above S");
        check.Reference<CostumeSetData>(row, row.CostumeSet);
        // The unit's own idx must be a row here as well, besides the set that its CostumeSet
        // column names.
        check.Reference<CostumeSetData>(row, row.idx);
        check.Reference<UnitGradeAiRateData>(row, row.idx);
        // A row with rate 0 does not count, so a unit that has only such rows fails.
        const auto drawsIt = [&](const GachaData& draw) { return draw.PieceIdx == row.idx && draw.Rate > 0; };
        check.That(row, check.Rows<GachaData>().FindIf(drawsIt), "no row of GachaData draws this unit");
    }
    for (const ePositionType position : MembersOf<ePositionType>()) {
        const auto playsThere = [position](const auto& row) { return row.PositionType == position; };
        check.ThatTable<UnitData>(check.CountOf<UnitData>(playsThere) >= kUnitsPerPosition,
                                  "needs nine units at " + NameOf(position));
        // Rows of weight 0 are left out here too: a position needs at least one ability that can
        // be rolled.
        check.SomeRow<UnitAbilityData>(NameOf(position),
                                       [&](const UnitAbilityData& row) { return playsThere(row) && row.Rate > 0; });
    }
    for (const UnitGradeAiRateData& row : check.Rows<UnitGradeAiRateData>()) {
        // Units look up their row here by their own idx, so a row out of order would give a unit
        // the rates of another.
        check.That(row, row.UnitIdx == row.idx, "must stand at the position of its unit");
        for (const int rates : row.AiRateIdx) check.Reference<AiRateData>(row, rates);
    }
    check.RowCount<UnitPowerScaleData>(kPositionCount);
    for (const UnitPowerScaleData& row : check.Rows<UnitPowerScaleData>()) {
        check.That(row, ToInt(row.PositionType) == row.idx, "rows go WS, MB, S");
    }
}

void CheckGrades(Checker& check) {
    check.RowCount<UnitGradeData>(kGradeCount);
    for (const UnitGradeData& row : check.Rows<UnitGradeData>()) {
        check.That(row, ToInt(row.Grade) == row.idx, "rows go from D to SSS");
        // A stat of 45 passes, 47 leaves a remainder of 2 and fails.
        check.That(row, row.Stat_basic % kStatStep == 0 && row.Stat_max % kStatStep == 0, "stats are multiples of 5");
        // SSS is the last grade, with nothing to grade up to, so it alone may cost no pieces.
        check.That(row, row.Piece > 0 || row.Grade == eGrade::SSS, "grading up must cost pieces");
    }
}

template <class Row>
void CheckBonusKind(Checker& check, const Row& row) {
    using enum eStatusAndAiRateType;
    // Refuses these three members for abilities and collections alike; the template serves both
    // because each row type has a StatusType.
    const bool raisesNoRate =
        row.StatusType == AIRATE_PAINT || row.StatusType == AIRATE_PAINT_ATK || row.StatusType == Max;
    check.That(row, !raisesNoRate, NameOf(row.StatusType) + " does not raise what it says");
}

void CheckBonuses(Checker& check) {
    for (const UnitAbilityData& row : check.Rows<UnitAbilityData>()) {
        CheckBonusKind(check, row);
        check.That(row, row.Grade <= eGrade::S, "abilities have grades D to S");
    }
    for (const CollectionStatusData& row : check.Rows<CollectionStatusData>()) CheckBonusKind(check, row);
    for (const CollectionData& row : check.Rows<CollectionData>()) {
        // All three columns are looked up, so a collection cannot leave one of its units out.
        for (const int unit : {row.UnitIdx1, row.UnitIdx2, row.UnitIdx3}) check.Reference<UnitData>(row, unit);
        check.Reference<CollectionStatusData>(row, row.CollectionStatusIdx);
    }
}

void CheckDraws(Checker& check) {
    for (const eGachaType pool : MembersOf<eGachaType>()) {
        // A pool whose rows all have rate 0 fails like a pool without rows.
        check.SomeRow<GachaData>(NameOf(pool),
                                 [pool](const GachaData& row) { return row.GachaType == pool && row.Rate > 0; });
    }
    for (const GachaData& row : check.Rows<GachaData>()) {
        check.Reference<UnitData>(row, row.PieceIdx);
        check.That(row, row.PieceCount > 0, "must give pieces");
    }
}

void CheckCostumes(Checker& check) {
    for (const CostumeData& row : check.Rows<CostumeData>()) {
        const auto hasItsKey = [&](const CostumeData& other) { return other.Key == row.Key; };
        // The count includes the row itself, so 1 means that the key is unique. If two rows share
        // a key, both count 2 and both fail.
        check.That(row, check.CountOf<CostumeData>(hasItsKey) == 1, "another costume has the key " + row.Key);
        check.That(row, row.Part() != eCostumePartsType::Max, "PartsType names no part");
        check.GoldOrGems(row, row.BuyMoneyType, row.BuyMoneyValue);
        for (const std::string& attachment : row.attach) {
            // Exactly one "#" is allowed: "hand#ring" passes, "hand" and "a#b#c" fail. An
            // attachment that stands for nothing is accepted.
            check.That(row, IsNone(attachment) || std::ranges::count(attachment, '#') == 1,
                       attachment + " is not slot#name");
        }
    }
    for (const eCostumePartsType part : MembersOf<eCostumePartsType>()) {
        check.SomeRow<CostumeData>(NameOf(part), [part](const CostumeData& row) { return row.Part() == part; });
    }
    for (const CostumeSetData& row : check.Rows<CostumeSetData>()) {
        for (int index = 0; const std::string& key : row.Keys()) {
            // Keys() must list the parts in the order of eCostumePartsType, because the place of a
            // key is taken as its part. The index rises here, once per key.
            const auto part = static_cast<eCostumePartsType>(index++);
            const auto isWorn = [&](const CostumeData& costume) {
                return costume.Key == key && costume.Part() == part;
            };
            // A key that exists but belongs to a costume of another part fails as well. The bare
            // part needs no costume.
            check.That(row, key == kBarePart || check.Rows<CostumeData>().FindIf(isWorn),
                       fmt::format("no {} costume has the key {}", NameOf(part), key));
        }
    }
}

}  // namespace

void CheckUnitTables(Checker& check) {
    CheckUnits(check);
    CheckGrades(check);
    CheckBonuses(check);
    CheckDraws(check);
    CheckCostumes(check);
}

}  // namespace bake
