/*
 * Tests the rows of the stage, challenge, mirror, ladder and league tables through one Checker,
 * the only thing that the groups share. CheckModeTables runs the groups in turn and the ladder
 * twice, for team counts 1 and 3. Stage, challenge and mirror rows go through CheckMatch, which
 * looks at the map, the reward and the starting score, while the maps of the league go straight to
 * CheckMap.
 */
#include "bake/tables/checks/mode_checks.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kMapCount = 12;
constexpr int kNoOpponent = -1;
// Practice matches borrow the stages up to this one.
constexpr int kLastPracticeStage = 88;
// A retry can start with this many extra points.
constexpr int kRetryHeadStart = 2;
constexpr int kChallengeLevels = 5;
constexpr int kUnranked = 1001;
constexpr int kLongestSeries = 9;

template <class Row>
void CheckMap(Checker& check, const Row& row, int map) {
    check.That(row, map >= 1 && map <= kMapCount, fmt::format("there is no map {}", map));
}

template <class Row>
void CheckMatch(Checker& check, const Row& row, int headStart = 0) {
    CheckMap(check, row, row.Map);
    check.GoldOrGems(row, row.Reward_type, row.Reward_count);
    // Neither side may start at or above Score_End. With scores 3 and 4, a goal of 5 and a head
    // start of 2, the player would start at 5, so the row fails even though a first attempt could
    // be played.
    check.That(row, std::max(row.Score_player + headStart, row.Score_enemy) < row.Score_End,
               "could be over before it starts");
    // Row types without a Team() skip this at compile time, so one template serves them all.
    if constexpr (requires { row.Team(); }) {
        for (const int opponent : row.Team()) {
            if (opponent != kNoOpponent) check.Reference<StageUnitData>(row, opponent);
        }
    }
}

void CheckStages(Checker& check) {
    check.ThatTable<StageData>(check.Rows<StageData>().Has(kLastPracticeStage), "practice matches need 89 stages");
    for (const StageData& row : check.Rows<StageData>()) {
        CheckMatch(check, row, kRetryHeadStart);
        check.GoldOrGems(row, row.Reward_type_first, row.Reward_count_first);
        const bool ascend = row.Star1Diff <= row.Star2Diff && row.Star2Diff <= row.Star3Diff;
        // As the stars ascend, bounding the third bounds them all. With a goal of 15 and an enemy
        // that starts at 5, the widest margin allowed is 10.
        check.That(row, ascend && row.Star3Diff <= row.Score_End - row.Score_enemy,
                   "stars must ascend and be within reach");
    }
    for (const StageUnitData& row : check.Rows<StageUnitData>()) {
        check.Reference<CostumeSetData>(row, row.CostumeSet);
        check.Reference<AiRateData>(row, row.AiRateIdx);
    }
}

void CheckSideModes(Checker& check) {
    check.RowCount<ChallengeData>(kChallengeLevels);
    for (const ChallengeData& row : check.Rows<ChallengeData>()) {
        CheckMatch(check, row);
        check.Reference<UnitData>(row, row.Idx_0);
    }
    check.ThatTable<MirrorData>(check.Rows<MirrorData>().Has(0), "needs a row");
    for (const MirrorData& row : check.Rows<MirrorData>()) CheckMatch(check, row);
}

void CheckLadder(Checker& check, int teamCount) {
    std::vector<Checker::Range> ranges;
    for (const PvpMatchRangeData& row : check.Rows<PvpMatchRangeData>()) {
        if (row.TeamCount != teamCount) continue;
        ranges.push_back({row.idx, row.RankRangeMin, row.RankRangeMax});
        check.That(row, row.ChooseRange < 0 || row.RankRangeMax == 1, "offers no opponent");
        // A range that ends at 1001 must also start there: 900 to 1001 fails, 1001 to 1001 passes.
        check.That(row, row.RankRangeMin == kUnranked || row.RankRangeMax < kUnranked,
                   "rank 1001 needs a row of its own");
        check.That(row, row.RewardAmount > 0, "RewardAmount prices retries, so it must be above 0");
    }
    // Needs the ranges of all rows with this team count, hence after the loop.
    check.Covers(GameTable::PvpMatchRangeData, fmt::format("TeamCount {}, rank", teamCount), ranges, 1, kUnranked);
    for (const int type : {0, 1}) {
        check.OneRow<PvpMissionData>(
            fmt::format("TeamCount {} and Type {}", teamCount, type),
            [&](const PvpMissionData& row) { return row.TeamCount == teamCount && row.Type == type; });
    }
}

void CheckLeague(Checker& check) {
    for (const int rounds : {3, 5, 7, kLongestSeries}) {
        check.OneRow<UserMatchData>(fmt::format("Type {}", rounds),
                                    [&](const UserMatchData& row) { return row.Type == rounds; });
    }
    check.RowCount<UserMatchMapData>(kLongestSeries);
    for (const UserMatchMapData& row : check.Rows<UserMatchMapData>()) CheckMap(check, row, row.MapIdx);
}

}  // namespace

void CheckModeTables(Checker& check) {
    CheckStages(check);
    CheckSideModes(check);
    for (const int teamCount : {1, 3}) CheckLadder(check, teamCount);
    CheckLeague(check);
}

}  // namespace bake
