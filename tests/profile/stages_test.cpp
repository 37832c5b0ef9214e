/*
 * Checks how the profile pays for cleared stages, weekly stars, challenge levels and ranked
 * seasons. Each test sets profile fields or shared tables directly, makes the call, then compares
 * the returned goods with the table row and the stored state. Stage indexes start at zero, but the
 * logged numbers start at one, so stage 2 is reported as 3.
 */
#include "online/network_manager.h"
#include "profile/profile_test.h"

namespace {

using StagesTest = ProfileTest;

TEST_F(StagesTest, TheFirstClearPaysMoreAndStarsOnlyGrow) {
    const StageData& row = RowAt<StageData>(2);
    EXPECT_EQ(Profile().ClearStageStar(2, 2, false), MoneyInfo(row.Reward_type_first, row.Reward_count_first));
    EXPECT_EQ(analytics.events.front().Text("reason"), "Stage");
    EXPECT_EQ(analytics.events.front().Text("reason_detail"), "3");
    EXPECT_EQ(analytics.Take().back(), "funnel|Stage_Clear_3|Play");

    Game().PlayStageReward = true;
    EXPECT_EQ(Profile().ClearStageStar(2, 1, false), MoneyInfo(row.Reward_type, row.Reward_count));
    // Stage 2 already holds 2 stars, so the 1-star repeat above must leave them alone. These two
    // clears together leave the two events counted below.
    Profile().ClearStageStar(30, 3, false);
    EXPECT_EQ(Profile().GetStageStar(2), 2);
    ASSERT_EQ(analytics.events.size(), 2u) << "no funnel step for a repeat or a late stage";
    EXPECT_EQ(analytics.events.front().Text("reason"), "Stage2p");
}

TEST_F(StagesTest, TheCurrentStageIsTheFirstWithoutAStarOrTheLast) {
    EXPECT_EQ(Profile().GetNowStageData().idx, 0);
    Profile().stage = {3, 1, 0, 2};
    // The scan stops at the first zero, index 2, although stage 3 already has stars.
    EXPECT_EQ(Profile().GetNowStageData().idx, 2);
    const int count = DataManagerQD::GetTable<StageData>().Count();
    Profile().stage.assign(count, 1);
    EXPECT_EQ(Profile().GetNowStageData().idx, count - 1);
}

TEST_F(StagesTest, WeeklyStarsAddUpAndSaveEvenWhenTheBoardDoesNotAnswer) {
    Profile().weekStageRound = 7;
    Profile().weekStageCount = 4;
    UserInfo::ClearStageStar_WeekLeaderboard(2);
    RunFrames(2);
    // Loading replaces the profile in memory, so the sum 4 + 2 = 6 has to come from the save.
    Game().Load();
    EXPECT_EQ(Profile().weekStageRound, 7);
    EXPECT_EQ(Profile().weekStageCount, 6);
}

TEST_F(StagesTest, TheChallengeEndsAfterItsLastLevel) {
    const ChallengeData& last = RowAt<ChallengeData>(4);
    Profile().challenge = 4;
    EXPECT_EQ(Profile().ClearChallenge(true), MoneyInfo(last.Reward_type, last.Reward_count_hot_time));
    const std::string finished = Profile().Serialize();
    EXPECT_EQ(Profile().ClearChallenge(true), MoneyInfo());
    EXPECT_EQ(Profile().Serialize(), finished);
    EXPECT_EQ(Profile().challenge, 5);

    // Each pair is a start and an end hour. The start belongs to the window and the end does not:
    // 11:59:59 is inside 10 to 12, 12:00:00 is outside.
    Data().meta_challengeTime = {{10, 12}, {19, 21}};
    EXPECT_TRUE(UserInfo::GetChallengeHotTime(At("03/04/2025 11:59:59")));
    EXPECT_FALSE(UserInfo::GetChallengeHotTime(At("03/04/2025 12:00:00")));
    EXPECT_TRUE(UserInfo::GetChallengeHotTime(At("03/04/2025 19:00:00")));
}

TEST_F(StagesTest, ASeasonIsPaidOnceAndAnUnrankedOneIsOnlyMarked) {
    constexpr int kBoard = LeaderBoard::kWeekStars;
    LeaderBoardInfo& season = NetworkManager::Instance().leaderBoardInfoPreList[kBoard];
    EXPECT_FALSE(Profile().RunLeaderboardReward(kBoard, true));

    season.roundInfo.round = 1;
    // Without a rank the result has a value but no grant, and the round is still marked, so the
    // next check finds nothing to do.
    EXPECT_FALSE(Profile().RunLeaderboardReward(kBoard, false).value().granted);
    EXPECT_FALSE(Profile().RunLeaderboardReward(kBoard, true));

    const RankingRewardData& row = *Data().GetRankingRewardData(kBoard, 1);
    season.roundInfo.round = 2;
    season.myUserInfo->rank = row.RankRangeMax;
    // A check returns empty goods and leaves the season open, which lets the real call after it
    // pay.
    EXPECT_EQ(Profile().RunLeaderboardReward(kBoard, true).value().goods, MoneyInfo());
    EXPECT_THAT(Profile().RunLeaderboardReward(kBoard, false).value().granted.value(),
                ElementsAre(MoneyInfo(row.RewardType, row.RewardValue)));
    EXPECT_FALSE(Profile().RunLeaderboardReward(kBoard, false));
}

}  // namespace
