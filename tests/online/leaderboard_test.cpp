/*
 * Checks how the client reads, keeps and writes ranking boards, and how progress in the profile
 * becomes scores on them. Leaderboard_Range fills the current list by rank, while
 * Leaderboard_PreRange and Leaderboard_Choose fill lists of their own. Reads are held back by a
 * cool-down, so the tests let time pass or force a read where they need fresh data. The last tests
 * follow stars and mini-game scores from the profile to the server.
 */
#include "data/data_manager.h"
#include "online/online_test.h"

using namespace LeaderBoard;

namespace {

std::vector<int> RanksOf(const LeaderBoardInfo& board) {
    std::vector<int> ranks;
    for (const LeaderBoardEntry& entry : board.userInfoList) ranks.push_back(entry->rank);
    return ranks;
}

using LeaderboardTest = BothDoorsTest;
THROUGH_BOTH_DOORS(LeaderboardTest);

TEST_P(LeaderboardTest, AWriteIntoATurnedRoundIsRetriedAndTheSeasonPaysOnce) {
    EXPECT_TRUE(Await(Network().Leaderboard_Save(kTotalStars, 7)));
    EXPECT_THAT(TakePaths(), ElementsAre("leaderboard/v2/range", "leaderboard/v2/save"));
    Server().TurnRound(kTotalStars);

    // While the board cools down the new round is not read.
    EXPECT_FALSE(Await(Network().Leaderboard_Save(kTotalStars, 8)));
    // All four tries go out with the old round, which the server refuses, because the cool-down
    // keeps the client from learning the new one.
    EXPECT_EQ(TakePaths(), std::vector<std::string>(4, "leaderboard/v2/save"));

    RunSeconds(20, 0.25f);
    EXPECT_TRUE(Await(Network().Leaderboard_Save(kTotalStars, 8)));
    // Now the refusal leads to a read: it shows the new round, the finished one is fetched for its
    // result, and the save is repeated. So 8 stands in the current list and 7 in the previous one.
    EXPECT_THAT(TakePaths(), ElementsAre("leaderboard/v2/save", "leaderboard/v2/range", "leaderboard/v2/pre_range",
                                         "leaderboard/v2/save"));
    EXPECT_EQ(Network().leaderBoardInfoList[kTotalStars].myUserInfo->score, 8);
    EXPECT_EQ(Network().leaderBoardInfoPreList[kTotalStars].myUserInfo->score, 7);
    EXPECT_GT(Profile().RunLeaderboardReward(kTotalStars, false).value().goods.GetMoneyValue(), 0);
    EXPECT_FALSE(Profile().RunLeaderboardReward(kTotalStars, false));
}

TEST_F(OnlineTest, OnlyALaddersLaterPagesEscapeTheCoolDown) {
    const auto range = [&](int board, int start, bool force = false) {
        return Await(Network().Leaderboard_Range(board, start, start + 19, force, false));
    };
    // 1 means that a read took place and 0 that the cool-down held it back. A braced list is
    // evaluated from left to right, so each call meets the state left by the one before.
    EXPECT_THAT((std::vector{range(kLadder, 1), range(kLadder, 21), range(kLadder, 1), range(kLadder, 1, true)}),
                ElementsAre(1, 1, 0, 1));
    EXPECT_THAT((std::vector{range(kTotalStars, 1), range(kTotalStars, 21)}), ElementsAre(1, 0));
    EXPECT_EQ(Network().leaderBoardInfoList[kLadder].userInfoList.size(), 40u);

    const auto choose = [&](std::vector<int> ranks) {
        return Await(Network().Leaderboard_Choose(kLadder, ranks, false));
    };
    // An empty choice starts no cool-down, as {9, 3} right after it is still answered; {4} then
    // comes too soon and leaves the list alone.
    EXPECT_THAT((std::vector{choose({}), choose({9, 3}), choose({4})}), ElementsAre(0, 1, 0));
    EXPECT_THAT(RanksOf(Network().leaderBoardInfoChooseList[kLadder]), ElementsAre(9, 3));
}

TEST_F(OnlineTest, ARangeIsPlacedByRankWithoutItsUnreadableEntries) {
    AnswerJson("leaderboard/v2/range", R"({"result_code":"1","lb_data":{"round":"1"},"rank_data":{"rank_info":{},
        "rank_list":[{"rank":"5","score":"12","nickname":null},{"rank":3},{"rank":0},{"rank":-4},{"rank":2000000000},
                     {"rank":"x"},{"rank":2,"score":1.5},7]}})");
    EXPECT_EQ(Await(Network().Leaderboard_Range(kMiniGame, 1, 100, false, true)), 1);
    const LeaderBoardInfo& board = Network().leaderBoardInfoList[kMiniGame];
    // The place is the rank less one, and the list ends at the highest usable rank. Ranks 1, 2 and
    // 4 are gaps with rank 0, rank 2 because its score of 1.5 is no whole number. Rank 2000000000
    // must not size the list.
    ASSERT_THAT(RanksOf(board), ElementsAre(0, 0, 3, 0, 5));
    EXPECT_EQ(*board.userInfoList[2], (LeaderBoardUserInfo{.rank = 3, .nick = "?"}));
    EXPECT_EQ(*board.userInfoList[4], (LeaderBoardUserInfo{.rank = 5, .score = 12, .nick = ""}));
    EXPECT_EQ(*board.myUserInfo, (LeaderBoardUserInfo{.nick = "Player1001", .nation = "us"}));
}

// Only the by-rank list of the current round needs its ranks bounded; the other two keep the answer as it came.
TEST_F(OnlineTest, ChosenAndPreviousEntriesAreKeptInTheAnswersOrder) {
    const char* answer = R"({"result_code":1,"lb_data":{"round":3},"rank_data":{"rank_info":{},
        "rank_list":[{"rank":9},{"rank":3},{"rank":70},{"rank":0}]}})";
    AnswerJson("", answer);
    EXPECT_EQ(Await(Network().Leaderboard_Choose(kLadder, {9, 3}, false)), 1);
    EXPECT_EQ(Await(Network().Leaderboard_PreRange(kLadder, 1, 50, false)), 1);
    EXPECT_THAT(RanksOf(Network().leaderBoardInfoChooseList[kLadder]), ElementsAre(9, 3, 70, 0));
    EXPECT_THAT(RanksOf(Network().leaderBoardInfoPreList[kLadder]), ElementsAre(9, 3, 70, 0));
}

TEST_F(OnlineTest, TheOwnLadderEntryIsSharedWithTheListAndCarriesTheTeam) {
    const std::string team = Profile().GetPvpInfo_Str();
    EXPECT_TRUE(Await(Network().Leaderboard_Replace(kLadder, 4, team)));
    EXPECT_TRUE(Await(Network().Leaderboard_Save_UserData(kLadder, team)));
    EXPECT_EQ(Await(Network().SetNickName("Ace")), 1);
    // Replace put the own entry at rank 4, place 3. It is the same object as the own entry kept
    // beside the list, so the new nickname shows without a read.
    EXPECT_EQ(Network().leaderBoardInfoList[kLadder].userInfoList.at(3)->nick, "Ace");

    Await(Network().Leaderboard_Choose(kLadder, {4}, false));
    const LeaderBoardUserInfo entry = *Network().leaderBoardInfoChooseList[kLadder].userInfoList.at(0);
    const PvpInfo fetched = entry.GetPvpInfo();
    EXPECT_EQ(fetched.name, "Ace");
    ASSERT_EQ(fetched.unitInfos.size(), 3u);
    EXPECT_EQ(fetched.power, fetched.unitInfos[0].power + fetched.unitInfos[1].power + fetched.unitInfos[2].power);
    // Three units are too few for the three-team ladder.
    EXPECT_EQ(entry.GetPvpInfo(3).unitInfos.size(), 21u);
}

TEST_F(OnlineTest, AnEntrysTeamIsShownUnderItsNicknameWhateverNameItHolds) {
    PvpInfo stored = Profile().GetPvpInfo().value();
    stored.name = std::string(200, 'W') + "\n";
    const PvpInfo team = LeaderBoardUserInfo{.rank = 4, .nick = "Ace", .user_data = stored.Serialize()}.GetPvpInfo();
    EXPECT_EQ(team.name, "Ace");
    EXPECT_EQ(team.unitInfos, stored.unitInfos);
}

TEST_F(OnlineTest, AnEntryWithoutASoundTeamPlaysItsRanksDummy) {
    const auto& rows = DataManagerQD::GetTable<PvpDummyTeamData>();
    const int count = rows.Count();
    // Rows repeat after the last one: rank count + 1 is row 0 again, and rank 0 wraps to the last
    // row.
    for (const auto& [rank, row] : {std::pair{1, 0}, {count, count - 1}, {count + 1, 0}, {0, count - 1}}) {
        for (const char* data : {"", "null", "{", R"({"unitInfos":[{},{},{}]})"}) {
            const PvpInfo team = LeaderBoardUserInfo{.rank = rank, .user_data = data}.GetPvpInfo();
            EXPECT_EQ(team.name, rows.At(row).Name);
            EXPECT_EQ(team.unitInfos.at(1).power, rows.At(row).PowerMB);
            // The dummy has seven teams of three, its own and six additional ones: unit 2 of
            // AddtionalTeam[5] is at 6 * 3 + 2 = 20.
            EXPECT_EQ(team.unitInfos.at(20).unitIdx, rows.At(rows.At(row).AddtionalTeam[5]).UnitIdx[2]);
            EXPECT_TRUE(PvpInfo::Parse(team.Serialize(), 7));
        }
    }
}

TEST_F(OnlineTest, ProgressReachesTheBoardsAndTheCloud) {
    const auto score = [&](int board) {
        Await(Network().Leaderboard_Range(board, 1, 100, true, true));
        return Network().leaderBoardInfoList[board].myUserInfo->score;
    };
    Profile().ClearStageStar(0, 2, false);
    Profile().ClearMiniGame(450);
    Settle();
    EXPECT_THAT((std::vector{score(kTotalStars), score(kMiniGame), score(kWeekStars)}), ElementsAre(2, 450, 2));
    EXPECT_EQ(GoldInCloud(), Profile().gold);

    Server().TurnRound(kWeekStars);
    Server().TurnRound(kMiniGame);
    TakePaths();
    Profile().ClearStageStar(1, 3, false);
    Settle();
    EXPECT_THAT(TakePaths(), testing::Not(testing::Contains("game/save")));
    // Totals add up across rounds, 2 + 3 = 5, while the turned week starts again with the 3 just
    // won.
    EXPECT_THAT((std::vector{score(kTotalStars), score(kWeekStars)}), ElementsAre(5, 3));

    // A start posts the bests into the new round.
    Restart();
    EXPECT_EQ(score(kMiniGame), 450);
}

TEST_F(OnlineTest, OnlyAnEarnedImprovementIsPosted) {
    // 2 stars and 450 points are already held, so winning them again gains nothing; the 3 new
    // stars below are barred by the third argument.
    Profile().stage = {2};
    Profile().extraScore = {450};
    Profile().ClearStageStar(0, 2, false);
    Profile().ClearStageStar(1, 3, true);
    Profile().ClearMiniGame(450);
    Settle();
    EXPECT_THAT(TakePaths(), IsEmpty());
    EXPECT_EQ(Profile().weekStageCount, 0);
}

TEST_F(OnlineTest, WeeklyStarsAreTheGainAndGoToTheProfileThatIsCurrentAfterTheWait) {
    Profile().ClearStageStar(0, 1, false);
    Settle();
    Profile().ClearStageStar(0, 3, false);
    ASSERT_EQ(Profile().weekStageCount, 1) << "the board has not answered yet";

    Profile().weekStageCount = 10;
    Game().Save();
    Game().Load();
    Settle();
    // The second clear gains 3 - 1 = 2 stars. They are added when the answer comes, to the 10 of
    // the profile that is loaded by then.
    EXPECT_EQ(Profile().weekStageCount, 12);
}

}  // namespace
