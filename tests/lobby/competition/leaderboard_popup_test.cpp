/*
 * Tests the leaderboard window and its help table: paying for a finished season, refilling rows,
 * asking for a login and listing rewards. The tests end seasons on the test server themselves and
 * then open the window as a player would. Loads are held back by a cool time, so a test that needs
 * new data has to wait it out first.
 */
#include "lobby/competition/leaderboard_popup.h"

#include "data/data_manager.h"
#include "ladder/pvp/ladder_test.h"
#include "lobby/account/login_popup.h"
#include "lobby/competition/leaderboard_help_popup.h"
#include "lobby/goods/money_info_popup.h"

namespace {

class LeaderboardPopupTest : public LadderTest {
protected:
    // One second more than the cool time, so that the next load is surely past it.
    void OutwaitCoolDown() { RunSeconds(NetworkManager::LeaderLoadCoolTime + 1, 0.25f); }
    void Open() {
        Windows().Open<LeaderboardPopup>();
        RunSeconds(kFadeSeconds);
    }
};

TEST_F(LeaderboardPopupTest, ATurnedSeasonPaysOnceAndOnlyWhereThePlayerHadARank) {
    // The player gets a score on the mini game board only. Both boards then end their season, so
    // one owes a reward and the other does not.
    ASSERT_TRUE(Await(Network().Leaderboard_Save(LeaderBoard::kMiniGame, 1234567)));
    Server().TurnRound(LeaderBoard::kMiniGame);
    Server().TurnRound(LeaderBoard::kWeekStars);
    OutwaitCoolDown();
    // The expected balance is worked out before the window opens, while the reward is still
    // unpaid. The player is alone on the board and so earns its first row.
    const int paid = Profile().GetGem() + DataManager::Instance().GetRankingRewardDataList(1).front()->RewardValue;
    Open();
    EXPECT_TRUE(Shows("pnlEmpty")) << "nobody has stars";
    Press("tabMini");
    EXPECT_TRUE(Shows("imgReddot_Mini") && Shows("imgReddot_Prev") && !Shows("imgReddot_Stage"));

    Press("tabPrev");
    ASSERT_TRUE(IsOpen<MoneyInfoPopup>());
    EXPECT_EQ(Saved()->GetGem(), paid);
    Back();
    EXPECT_EQ(TextOf("scrollArea/lblScore"), "1,234,567");
    EXPECT_FALSE(Shows("pnlEmpty"));
    EXPECT_FALSE(Shows("imgReddot_Mini") || Shows("imgStar") || Shows("scrollArea/btnRename"));

    Press("tabStageWeek");
    EXPECT_EQ(TextOf("CommonPopup/lblDesc"), Text("UI_Ranking_NoReward"));
    Back();
    EXPECT_EQ(TextOf("myItem/Number"), "-");

    // After a restart only the saved profile can tell that the reward was taken, so this would
    // catch a claim that was not stored.
    Restart();
    Open();
    Press("tabMini");
    Press("tabPrev");
    EXPECT_FALSE(IsOpen<MoneyInfoPopup>());
    EXPECT_EQ(Profile().GetGem(), paid);
}

TEST_F(LeaderboardPopupTest, ASeasonSatOutIsNotPaidByTheRankOfTheOneBefore) {
    ASSERT_TRUE(Await(Network().Leaderboard_Save(LeaderBoard::kWeekStars, 3)));
    for (const bool hasPlayed : {true, false}) {
        // The first turn ends the season with the player's three stars and pays. The second ends
        // one without any score, and the rank from the season before must not pay again: the
        // result is there but grants nothing.
        Server().TurnRound(LeaderBoard::kWeekStars);
        Await(Network().Leaderboard_PreRange(LeaderBoard::kWeekStars, 1, 50, true));
        const std::optional<Reward> reward = Profile().RunLeaderboardReward(LeaderBoard::kWeekStars, false);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->granted.has_value(), hasPlayed);
    }
}

TEST_F(LeaderboardPopupTest, ARowWithoutANationKeepsNoOtherPlayersFlag) {
    // The order matters. The first pass leaves a flag in the row, and the second fills the list
    // with a player who has no nation.
    for (const std::string nation : {"BR", ""}) {
        AnswerJson("leaderboard/v2/range", R"({"result_code":1,"lb_data":{"round":1},"rank_data":{"rank_info":{},)"
                                           R"("rank_list":[{"rank":1,"user_nation":")" +
                                               nation + "\"}]}}");
        Open();
        // The wait lets the refresh below load the answer set in this pass instead of being held
        // back by the cool time.
        OutwaitCoolDown();
        Windows().Refresh();
        RunSeconds(kFadeSeconds);
        ASSERT_TRUE(Shows("scrollArea/lblName"));
        EXPECT_EQ(Shows("scrollArea/imgNation"), !nation.empty());
    }
}

TEST_F(LeaderboardPopupTest, ItAsksForALoginAndClosesWithoutOne) {
    Network().isLogin = false;
    Open();
    EXPECT_TRUE(IsOpen<LoginPopup>() && Shows("lblPlzLogin") && !Shows("pnlMain"));
    // One step back closes the login and the leaderboard beneath it, which has nothing to show
    // without a login.
    Back();
    EXPECT_THAT(Windows().OpenWindows(), IsEmpty());

    Open();
    Press("btnLogin");
    EXPECT_TRUE(RunUntil([] { return Shows("myItem/btnRename"); }));
}

TEST_F(LeaderboardPopupTest, TheRewardTableShowsOnlyItsBoardsRowsAndNoMoreThanFit) {
    // Twenty rows for one board are more than the table has room for. The other two boards get a
    // single row each, so a row from the wrong board would be noticed.
    std::vector<RankingRewardData> rows(20, {.RankingType = 3, .RankRangeMin = 4, .RankRangeMax = 10});
    rows.push_back({.RankingType = 0, .RankRangeMin = 1, .RankRangeMax = 1});
    // A lower bound of 0 is not a rank; such a row is shown as the reward for taking part.
    rows.push_back({.RankingType = 1, .RankRangeMin = 0});
    auto tables = DataManagerQD::Tables();
    tables.Set<RankingRewardData>(rows);
    DataManagerQD::SetTables(tables);
    // The existing DataManager was built from the earlier tables. It is destroyed here so that the
    // next use reads the new ones.
    DataManager::Instance().Owner().Destroy();
    RunFrames(1);

    Windows().Open<LeaderboardHelpPopup>();
    RunSeconds(kFadeSeconds);
    EXPECT_THAT(drive::TextsOf("Rewards/lblRank"), ElementsAre("1"));
    Press("tabStageWeek");
    EXPECT_EQ(TextOf("Reward1/lblRank"), "4~10");
    Press("tabMini");
    EXPECT_THAT(drive::TextsOf("Rewards/lblRank"), ElementsAre(Text("UI_Ranking_ParticipationReward")));
}

}  // namespace
