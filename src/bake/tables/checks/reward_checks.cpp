/*
 * Tests the global parameters, the missions, the attendance calendars, the ranking rewards, the
 * help pages and the languages. The global parameters pass through two steps: ReadParams turns the
 * text cells of a row into integers, then CheckParams picks the rules by the row's idx. Both rely
 * on CheckMeta having tested the number of rows first. CheckMissions runs once for the daily and
 * once for the weekly cycle, and the groups share nothing but the Checker.
 */
#include "bake/tables/checks/reward_checks.h"

#include "data/enums/language.h"
#include "data/tables/meta_row.h"
#include "data/tables/table_format.h"

namespace bake {
namespace {

constexpr int kMissionsPerCycle = 6;
constexpr int kHelpGroups = 4;
// How many parameters the game reads from each row of MetaData.
constexpr int kParamCounts[MetaRow::kCount] = {3, 2, 2, 2, 2, 2, 2, 6, 6, 6, 6, 6, 3, 4, 3,
                                               3, 3, 3, 3, 3, 4, 1, 1, 1, 2, 1, 4, 3, 4};

// None when one of them is no integer.
std::vector<int> ReadParams(Checker& check, const MetaData& row) {
    std::vector<int> params;
    try {
        // Reads only as many cells as kParamCounts gives for this row, so what later cells hold is
        // not looked at. The idx must be below MetaRow::kCount.
        for (int i = 0; i < kParamCounts[row.idx]; ++i) params.push_back(ParseTableInteger(row.Param[i]));
    } catch (const Error& error) {
        // The list holds the cells read before the failure, so its size plus one is the failing
        // cell counted from 1: if two were read, the message names Param_3.
        check.That(row, false, fmt::format("Param_{}: {}", params.size() + 1, error.what()));
        return {};
    }
    return params;
}

void CheckParams(Checker& check, const MetaData& row, const std::vector<int>& params) {
    if (row.idx == MetaRow::kStartingUnits) {
        for (int position = 0; position < kPositionCount; ++position) {
            const UnitData* unit = check.Reference<UnitData>(row, params[position]);
            // Reference can answer null, so the unit is tested before its position is read; the
            // failed lookup is then not followed by a second complaint.
            check.That(row, !unit || ToInt(unit->PositionType) == position, "the starting units go WS, MB, S");
        }
    }
    if (row.idx >= MetaRow::kNormalDraw1 && row.idx <= MetaRow::kDailyGoldDraw) {
        const eMoneyType currency = row.idx == MetaRow::kDailyGoldDraw ? eMoneyType::GOLD : eMoneyType::GEM;
        // The price is params[0] as the currency and params[2] as the amount. The daily gold draw
        // costs gold, the other rows in this range cost gems.
        check.That(row, params[0] == ToInt(currency) && params[2] > 0, "must cost " + NameOf(currency));
        check.That(row, params[3] == ToInt(eMoneyType::TICKET), "must buy draws");
        check.Grantable(row, static_cast<eMoneyType>(params[3]), params[4], params[5]);
    }
    const bool isAdvertReward =
        row.idx == MetaRow::kDailyAdvertDraw || row.idx == MetaRow::kDailyAdvertSpecialDraw ||
        (row.idx >= MetaRow::kAdvertRewards && row.idx < MetaRow::kAdvertRewards + MetaRow::kAdvertRewardCount);
    if (isAdvertReward) check.Grantable(row, static_cast<eMoneyType>(params[0]), params[1], params[2]);
    if (row.idx >= MetaRow::kGoldPacks && row.idx < MetaRow::kGoldPacks + MetaRow::kGoldPackCount) {
        check.That(row, params[0] > 0 && params[1] > 0, "a gold pack gives gold for a price in gems above 0");
    }
    if (row.idx == MetaRow::kLadderStamina || row.idx == MetaRow::kLadder3Stamina) {
        check.That(row, params[1] > 0 && params[2] > 0, "a point needs a time and a price above 0");
    }
    if (row.idx == MetaRow::kAbilityRollPrice) {
        // One price for each number of locked abilities, in params[1] to params[3], all in the
        // currency of params[0].
        for (const int locked : {0, 1, 2})
            check.GoldOrGems(row, static_cast<eMoneyType>(params[0]), params[1 + locked]);
    }
}

void CheckMeta(Checker& check) {
    // Must come first and stop on a wrong count, because idx is used as an index into kParamCounts
    // and an extra row would read past its end.
    if (!check.RowCount<MetaData>(MetaRow::kCount)) return;
    for (const MetaData& row : check.Rows<MetaData>()) {
        const std::vector<int> params = ReadParams(check, row);
        // An empty list means that a cell could not be read, which ReadParams has already held
        // against the row; CheckParams would index into nothing.
        if (!params.empty()) CheckParams(check, row, params);
    }
}

void CheckMissions(Checker& check, eMissionCycleType cycle, eMissionType bonus) {
    int count = 0;
    for (const MissionData& row : check.Rows<MissionData>()) {
        if (row.CycleType != cycle) continue;
        check.GoldOrGems(row, row.RewardType, row.RewardValue);
        const bool isBonus = row.MissionType == bonus && row.MissionCount == kMissionsPerCycle - 1;
        // Compares two truths, so it fails both ways: when the sixth row of the cycle is not the
        // bonus, and when another row is. The count rises only for rows of this cycle, so rows of
        // other cycles may stand between them. The goal is 5 because it is one less than the six
        // missions.
        check.That(row, isBonus == (++count == kMissionsPerCycle),
                   "the sixth mission, and no other, is " + NameOf(bonus) + " with goal 5");
    }
    // Catches a cycle with too few or too many rows, which the test of each row alone would let
    // pass.
    check.ThatTable<MissionData>(count == kMissionsPerCycle, "needs six rows for " + NameOf(cycle));
}

template <class Row>
void CheckCalendarGoods(Checker& check, const Row& row, eMoneyType type, int sub, int amount) {
    // Only tickets use the sub type, as the pool that they draw from; for gold or gems it is
    // ignored.
    if (type != eMoneyType::TICKET) return void(check.GoldOrGems(row, type, amount));
    check.That(row, sub >= 0 && sub < ToInt(eGachaType::Max) && amount > 0, "needs tickets for a pool");
}

void CheckAttendance(Checker& check) {
    check.RowCount<Attendance28Data>(28);
    for (const Attendance28Data& row : check.Rows<Attendance28Data>())
        CheckCalendarGoods(check, row, row.MoneyType, row.SubMoneyType, row.Value);

    check.RowCount<Attendance7Data>(7);
    for (const Attendance7Data& row : check.Rows<Attendance7Data>()) {
        for (const AttendanceChoice& choice : row.Choices) {
            CheckCalendarGoods(check, row, choice.MoneyType, choice.SubMoneyType, choice.Value);
            check.That(row, choice.Rate > 0, "every choice needs a weight");
        }
    }

    const Table<AttendanceTimeData>& steps = check.Rows<AttendanceTimeData>();
    check.ThatTable<AttendanceTimeData>(steps.Count() % 2 == 0, "its two chains must be equally long");
    for (const AttendanceTimeData& row : steps) {
        check.GoldOrGems(row, row.MoneyType, row.Value);
        check.That(row, row.AddType == "FREE" || row.AddType == "AD", "AddType must be FREE or AD");
        const bool isInFirstChain = row.MoneyType == steps.At(0).MoneyType;
        // The first row's currency marks the first chain. In a table of 8 rows that starts with
        // gold, rows 0 to 3 must give gold and rows 4 to 7 must not. Row 0 exists whenever this
        // loop body runs.
        check.That(row, isInFirstChain == (row.idx < steps.Count() / 2), "each chain must fill one half of the table");
    }
}

void CheckLists(Checker& check) {
    for (const int board : {0, 1, 3}) {
        check.SomeRow<RankingRewardData>(fmt::format("board {}", board),
                                         [&](const RankingRewardData& row) { return row.RankingType == board; });
    }
    for (const RankingRewardData& row : check.Rows<RankingRewardData>()) {
        check.Grantable(row, row.RewardType, 0, row.RewardValue);
    }
    for (int group = 0; group < kHelpGroups; ++group) {
        check.SomeRow<HowToPlayData>(fmt::format("ControlType {}", group),
                                     [&](const HowToPlayData& row) { return row.ControlType == group; });
    }
    check.RowCount<LanguageData>(kLanguageCount);
    for (const LanguageData& row : check.Rows<LanguageData>()) {
        // The row's position is taken as the Language value, so the rows must follow the order of
        // that enumeration.
        const std::string expected = NameOf(static_cast<Language>(row.idx));
        check.That(row, row.Key == expected, "this is the place of " + expected);
    }
}

}  // namespace

void CheckRewardTables(Checker& check) {
    CheckMeta(check);
    CheckMissions(check, eMissionCycleType::DAY, eMissionType::ALL_DAY);
    CheckMissions(check, eMissionCycleType::WEEK, eMissionType::ALL_WEEK);
    CheckAttendance(check);
    CheckLists(check);
}

}  // namespace bake
