/*
 * Checks the tables that drive a match: hits, flights, skills and stats. Each group demands that
 * the lookups it stands for find a row, or exactly one, and that numbers lie in their range. A
 * failed demand is recorded and doesn't stop the rest, so one run reports the faults of all
 * groups, and no group relies on an earlier one having passed.
 */
#include "bake/tables/checks/match_checks.h"

#include <algorithm>

#include "data/enums/trajectory_type.h"

namespace bake {
namespace {

// Far beyond any stat with every bonus.
constexpr int kHighestStat = 999;
// Bands are numbered from 0, so HpType runs from 0 to 2.
constexpr int kHpBands = 3;
constexpr int kTechniqueCount = 4;
// Contact types are numbered from 1, unlike the bands above.
constexpr int kContactTypes = 5;
// The landing of a flight is predicted no further ahead.
constexpr float kLongestFlight = 6;
constexpr float kWeakestBlockJump = 10;

// Every kind of hit needs at least one row of physics, which may offer several, but exactly one
// row of effects.
void CheckHits(Checker& check) {
    for (const eBallPhysicsDataKey key : MembersOf<eBallPhysicsDataKey>()) {
        // Generic, because it is applied to rows of two types that both have an ActionType.
        const auto isOfKey = [key](const auto& row) { return row.ActionType == key; };
        check.SomeRow<BallPhysicsData>(NameOf(key), isOfKey);
        check.OneRow<BallFxData>(NameOf(key), isOfKey);
    }
    for (const StatAttackData& row : check.Rows<StatAttackData>()) {
        for (const eBallPhysicsDataKey key :
             {row.Serve_ActionType, row.SpikeNormal_ActionType, row.SpikeNet_ActionType, row.SpikePaint_ActionType}) {
            // Max is a member's value but stands for no kind of hit, so it is refused here.
            check.That(row, key != eBallPhysicsDataKey::Max, "names no kind of hit");
        }
        for (int type = 1; type <= kContactTypes; ++type) {
            // The jump spike serve is held against the Bezier flights instead: each attack row
            // needs a flight of its action for every contact type from 1 to 5, and each one
            // missing is a problem of its own.
            const bool canFly = check.Rows<BezierTrajectoryData>().FindIf([&](const BezierTrajectoryData& flight) {
                return flight.ActionType == row.JumpSpikeServe_ActionType && flight.Type == type;
            });
            check.That(row, canFly,
                       fmt::format("BezierTrajectoryData has no contact type {} for {}", type,
                                   NameOf(row.JumpSpikeServe_ActionType)));
        }
    }
}

// One template serves the four tables of flights, which share Duration and Ease. Both bounds of
// the duration are excluded, so a flight of exactly 6 fails.
template <class Flight>
void CheckFlights(Checker& check) {
    for (const Flight& row : check.Rows<Flight>()) {
        check.That(row, row.Duration > 0 && row.Duration < kLongestFlight, "Duration must lie between 0 and 6");
        check.That(row, row.Ease == "Line" || row.Ease == "InQuad" || row.Ease == "OutQuad",
                   "Ease must be Line, InQuad or OutQuad");
        // Compiled only for a flight type that has Circles; for the others the test drops out.
        if constexpr (requires { row.Circles; }) check.That(row, row.Circles[0].Corner.x != 0, "needs a corner");
    }
}

// The count includes the row itself, so 1 means that it has no twin. Of two rows with the same
// unit and grade, both are reported.
template <class Row>
void CheckOnePerUnitAndGrade(Checker& check, const Row& row) {
    check.Reference<UnitData>(row, row.UnitIdx);
    const auto isTwin = [&](const Row& other) { return other.UnitIdx == row.UnitIdx && other.Grade == row.Grade; };
    check.That(row, check.CountOf<Row>(isTwin) == 1, "another row has the same unit and grade");
}

void CheckSkills(Checker& check) {
    for (const SkillData& row : check.Rows<SkillData>()) {
        CheckOnePerUnitAndGrade(check, row);
        check.That(row, row.UnitIdx != 0 || row.Grade != eGrade::D,
                   "unit 0 at grade D would give every stage opponent a skill");
        // The type is stored as text, and it decides which table TrajectoryIdx points into. Text
        // that names no member falls back to Max, and so becomes a problem rather than a lookup in
        // the wrong table.
        switch (EnumNamed<eTrajectory>(row.TrajectoryType).value_or(eTrajectory::Max)) {
            case eTrajectory::BEZIER: check.Reference<BezierTrajectoryData>(row, row.TrajectoryIdx); break;
            case eTrajectory::SPLINE: check.Reference<SplineTrajectoryData>(row, row.TrajectoryIdx); break;
            case eTrajectory::LINEAR: check.Reference<LinearTrajectoryData>(row, row.TrajectoryIdx); break;
            case eTrajectory::WALTZ: check.Reference<WaltzTrajectoryData>(row, row.TrajectoryIdx); break;
            case eTrajectory::Max: check.That(row, false, "TrajectoryType names no kind of flight"); break;
        }
    }
    for (const SkillSupportGuageData& row : check.Rows<SkillSupportGuageData>()) CheckOnePerUnitAndGrade(check, row);
    // Each ordered pair of grades needs its own row, since D against another grade differs from
    // that grade against D. With three grades that would make nine pairs, none missing and none
    // double.
    for (const eGrade defender : MembersOf<eGrade>()) {
        for (const eGrade attacker : MembersOf<eGrade>()) {
            check.OneRow<SkillDefenceData>(
                NameOf(defender) + " against " + NameOf(attacker),
                [&](const SkillDefenceData& row) { return row.DefGrade == defender && row.AtkGrade == attacker; });
        }
    }
}

// The ranges are taken in the order of the table and Covers doesn't sort them, so the rows
// themselves must rise from stat 0 until they reach 999.
template <class Row>
void CheckStatRanges(Checker& check) {
    std::vector<Checker::Range> ranges;
    for (const Row& row : check.Rows<Row>()) ranges.push_back({row.idx, row.StatusMin, row.StatusMax});
    check.Covers(Row::kTable, "stat", ranges, 0, kHighestStat);
}

void CheckReceiveOdds(Checker& check) {
    // A technique never lifts an attack above the highest level.
    const int lowestDifference = 1 - check.Rows<StatAttackData>().Count();
    const int highestDifference = check.Rows<StatDefenseData>().Count() - 1;
    for (int band = 0; band < kHpBands; ++band) {
        // Each band has to cover all differences by itself, so its rows are gathered apart from
        // those of the other bands.
        std::vector<Checker::Range> ranges;
        for (const StatDefRateData& row : check.Rows<StatDefRateData>()) {
            if (row.HpType == band) ranges.push_back({row.idx, row.CompMin, row.CompMax});
        }
        check.Covers(GameTable::StatDefRateData, fmt::format("HpType {}, difference", band), ranges, lowestDifference,
                     highestDifference);
    }
    for (const StatDefRateData& row : check.Rows<StatDefRateData>()) {
        // The four columns are weights, not shares, so they needn't add up to a fixed sum. 0, 0,
        // 0, 5 passes; four zeros fail because nothing could be drawn, and a single negative one
        // fails whatever the rest are.
        const auto [least, most] = std::minmax(
            {row.ReceiveBall1_Lv1_Rate, row.ReceiveBall1_Lv2_Rate, row.ReceiveBall1_Lv3_Rate, row.Receive_Out});
        check.That(row, least >= 0 && most > 0, "needs a weight above 0 and none below");
    }
}

// Compares each row with the one whose idx is one lower. Equal values fail: of 0, 50, 50 the third
// row is reported. A row without such a predecessor, like the first, passes.
template <class Row, class Number>
void CheckAscending(Checker& check, Number Row::*threshold) {
    for (const Row& row : check.Rows<Row>()) {
        const Row* before = check.Rows<Row>().Find(row.idx - 1);
        check.That(row, !before || before->*threshold < row.*threshold, "must lie above the row before");
    }
}

template <class Row>
void CheckThresholds(Checker& check, int Row::*threshold) {
    // Gives the lowest stat a row to land on, which ascending order alone wouldn't ensure: 10, 20,
    // 30 rises but has nothing for a stat of 5.
    check.SomeRow<Row>("a stat of 0", [&](const Row& row) { return row.*threshold == 0; });
    CheckAscending(check, threshold);
}

void CheckStats(Checker& check) {
    CheckStatRanges<StatAttackData>(check);
    CheckStatRanges<StatDefenseData>(check);
    CheckStatRanges<StatJumpData>(check);
    CheckStatRanges<StatSpeedData>(check);
    CheckReceiveOdds(check);
    CheckThresholds(check, &BlockingcollatorData::DefenseStatusMin);
    CheckThresholds(check, &AttackTeamHPData::SAttackStatus);
    CheckThresholds(check, &JumpTeamHPmaxData::SJumpStatus);
    // Only the order is demanded here, not a row at 0. The member may be of another number type
    // than int, which CheckThresholds wouldn't take.
    CheckAscending(check, &SlidingInfo::Hp);
    check.RowCount<TechniqueInfo>(kTechniqueCount);
    for (const StatJumpData& row : check.Rows<StatJumpData>()) {
        check.That(row, row.BlockMaxJumpPow > kWeakestBlockJump, "BlockMaxJumpPow must exceed an uncharged block's 10");
    }
    for (const AiRateData& row : check.Rows<AiRateData>()) {
        // Every kind of rate is checked in each row, so one row can give several problems. Both 0
        // and 1 are allowed.
        for (const eAiRateType type : MembersOf<eAiRateType>()) {
            check.That(row, row.Rate(type) >= 0 && row.Rate(type) <= 1, NameOf(type) + " must lie between 0 and 1");
        }
    }
}

}  // namespace

void CheckMatchTables(Checker& check) {
    CheckHits(check);
    CheckFlights<BezierTrajectoryData>(check);
    CheckFlights<SplineTrajectoryData>(check);
    CheckFlights<LinearTrajectoryData>(check);
    CheckFlights<WaltzTrajectoryData>(check);
    CheckSkills(check);
    CheckStats(check);
}

}  // namespace bake
