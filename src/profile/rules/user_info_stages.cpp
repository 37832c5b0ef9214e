// How far the player got in the stages and the other single-player modes, and what their leaderboards pay.
#include <algorithm>
#include <numeric>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "online/network_manager.h"
#include "profile/rules/capped_sum.h"
#include "profile/rules/growing_list.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

// First clears of this many stages are steps of the new players' funnel.
constexpr int kFunnelStages = 30;

// Runs on after its caller has returned, which is why the gain is taken by value. A negative round
// stands for no answer. With round 7 and 40 stars stored, a gain of 2 gives 2 stars if the answer
// is round 8, and 42 if there is no answer.
Routine PostWeekStars(int starsGained) {
    const int round = co_await NetworkManager::Instance().Leaderboard_Info(LeaderBoard::kWeekStars);

    // Only now: the cloud save may have replaced the profile during the wait.
    UserInfo& profile = GameManager::Instance().userInfo();
    // Without an answer the stars count toward the week last known.
    if (round >= 0 && round != profile.weekStageRound) {
        profile.weekStageRound = round;
        profile.weekStageCount = 0;
    }
    AddCapped(profile.weekStageCount, starsGained);
    GameManager::Instance().Save();
    // The board receives the week's sum, not the gain, so a post that got lost is made up for by
    // the next one.
    NetworkManager::Instance().Leaderboard_Save(LeaderBoard::kWeekStars, profile.weekStageCount);
}

// All matching rows are added up, with both ends of a range included. Rank 5 with rows for 1 to 3,
// 4 to 10 and a minimum of 0 gets the second and third rows.
MoneyInfo SeasonReward(int board, int rank) {
    MoneyInfo sum;
    for (const RankingRewardData* row : DataManager::Instance().GetRankingRewardDataList(board)) {
        const bool isForEveryRank = row->RankRangeMin <= 0;
        if (isForEveryRank || (row->RankRangeMin <= rank && rank <= row->RankRangeMax)) {
            sum.AddMoney(row->RewardType, row->RewardValue);
        }
    }
    return sum;
}

}  // namespace

// A stage beyond the list simply has no stars yet, so reading never has to grow the list.
int UserInfo::GetStageStar(int stageIdx) const {
    return stageIdx >= 0 && stageIdx < std::ssize(stage) ? stage[stageIdx] : 0;
}

int UserInfo::GetTotalStageStar() const { return std::accumulate(stage.begin(), stage.end(), 0); }

// The current stage is the first one without stars, even if later ones have some: stars of 3, 0, 2
// give index 1. When all are cleared it stays on the last stage.
const StageData& UserInfo::GetNowStageData() const {
    const auto& stages = DataManagerQD::GetTable<StageData>();
    int current = 0;
    while (current < stages.Count() - 1 && GetStageStar(current) > 0) ++current;
    return stages.At(current);
}

MoneyInfo UserInfo::ClearStageStar(int stageIdx, int stars, bool isCheat) {
    const StageData& row = DataManagerQD::GetTable<StageData>().At(stageIdx);
    const std::string number = std::to_string(stageIdx + 1);
    const AnalyticsReason reason(GameManager::Instance().PlayStageReward ? "Stage2p" : "Stage", number);

    // Has to be read before the list is updated, since the first-clear reward and the star gain
    // both depend on the old value.
    const int previous = GetStageStar(stageIdx);
    // A worse replay keeps the better result: 3 stars followed by 1 stay 3.
    GrowTo(stage, stageIdx) = std::max(previous, stars);
    const bool isFirstClear = previous <= 0;
    const MoneyInfo reward = isFirstClear ? MoneyInfo(row.Reward_type_first, row.Reward_count_first)
                                          : MoneyInfo(row.Reward_type, row.Reward_count);
    AddMoney(reward);
    RunMission(eMissionType::WIN, 1);

    NetworkManager& network = NetworkManager::Instance();
    // Only an improvement is sent, and the week gets the difference: going from 1 star to 3 adds
    // 2. A cheated clear still pays and keeps its stars in the profile, but posts nothing from
    // here.
    if (stars > previous && network.isLogin && !isCheat) {
        network.Leaderboard_Save(LeaderBoard::kTotalStars, GetTotalStageStar());
        network.SaveUserInfoToServer(false);
        ClearStageStar_WeekLeaderboard(stars - previous);
    }
    if (isFirstClear && stageIdx < kFunnelStages) {
        AnalyticsEventManager::Instance().LogEvent("funnel",
                                                   {{"funnel_step", "Stage_Clear_" + number}, {"tag", "Play"}});
    }
    return reward;
}

// Starts the routine without waiting for it, so the weekly count may still be the old one when
// ClearStageStar returns.
void UserInfo::ClearStageStar_WeekLeaderboard(int starsGained) {
    NetworkManager::Instance().StartRoutine(PostWeekStars(starsGained));
}

// A level without a row gives an empty reward instead of an error.
MoneyInfo UserInfo::GetChallengeRewrad(int level, bool isHotTime) {
    const ChallengeData* row = DataManagerQD::GetTable<ChallengeData>().Find(level);
    if (!row) return {};
    return {row->Reward_type, isHotTime ? row->Reward_count_hot_time : row->Reward_count};
}

bool UserInfo::GetChallengeHotTime(DateTime now) {
    return std::ranges::any_of(DataManager::Instance().meta_challengeTime, [hour = now.Hour()](const auto& window) {
        // The start hour is included and the end hour is not: a window from 12 to 14 covers 12:00
        // to 13:59.
        return window.start <= hour && hour < window.end;
    });
}

MoneyInfo UserInfo::ClearChallenge(bool isHotTime) {
    // The reward belongs to the level just beaten, so it is looked up before the counter moves on.
    // At kChallengeLevels the counter stops, and further clears ask for that same level again.
    const MoneyInfo reward = GetChallengeRewrad(challenge, isHotTime);
    challenge = std::clamp(challenge + 1, 0, kChallengeLevels);
    return Grant(reward).goods;
}

MoneyInfo UserInfo::ClearMirror() {
    const MirrorData& row = DataManagerQD::GetTable<MirrorData>().At(GameManager::Instance().PlayStageIdx);
    return Grant({row.Reward_type, row.Reward_count}).goods;
}

void UserInfo::ClearMiniGame(int score) {
    // An equal score is not posted again. This call also creates the entry that the next line
    // writes to.
    if (score <= GetMiniGameScore()) return;
    extraScore[0] = score;
    NetworkManager::Instance().Leaderboard_Save(LeaderBoard::kMiniGame, score);
}

int UserInfo::GetMiniGameScore() { return GrowTo(extraScore, 0); }

// No value means that there is no finished round or that it was already handled; an empty reward
// means that the round can be closed. With round 4 handled and round 5 finished, one real call
// succeeds and the next returns no value.
std::optional<Reward> UserInfo::RunLeaderboardReward(int board, bool isOnlyCheck) {
    const LeaderBoardInfo& season = NetworkManager::Instance().leaderBoardInfoPreList.at(board);
    int& handledRound = GrowTo(leaderboardRewardRound, board);
    if (season.roundInfo.round <= 0 || handledRound >= season.roundInfo.round) return std::nullopt;
    if (isOnlyCheck) return Reward{};

    // Marked before the rank is looked at, so a player without a rank also closes the round and is
    // not asked again.
    handledRound = season.roundInfo.round;
    if (season.myUserInfo->rank <= 0) return Reward{};
    return Grant(SeasonReward(board, season.myUserInfo->rank));
}
