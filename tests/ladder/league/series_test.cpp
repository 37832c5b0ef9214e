/*
 * Checks how a series goes on between rounds and what it pays at its end, for the league and for
 * the ladder. Record() puts a series into Game().MatchInfo as a finished round would leave it, so
 * no match has to be played. UserMatchingPopup::Show() then takes it up, counts the round and
 * either starts the next one or offers the way to the result. OpenResult() follows that way for a
 * decided series, and the payment tests compare balances with those noted when the fixture was
 * built.
 */
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/input.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/league_test.h"
#include "ladder/league/series/series_rewards.h"
#include "ladder/league/series/user_match_result_popup.h"

namespace {

constexpr int kWon = MatchInfo::kWon;
constexpr int kLost = MatchInfo::kLost;
// The opponent's rank, on which the ladder's reward and retry price are looked up.
constexpr int kRank = 500;

class SeriesTest : public LeagueTest {
protected:
    // As the end of the last of the `played` rounds leaves it.
    static MatchInfo& Record(eInGameType type, int rounds, std::vector<int> played) {
        FillTeams(Profile().matchTeams, rounds);
        FillTeams(Profile().multiTeam, 3);
        // The snapshots are taken in league mode whatever `type` is; the mode under test is set
        // afterwards.
        Game().PlayInGameType = eInGameType::USERMATCH;
        // The round is the index of the last one played: two results give 1, and none gives -1.
        // Show() moves it on by one, so it then equals the number of results.
        MatchInfo series{Profile().GetUserMatchPvpInfo(), Profile().GetUserMatchPvpInfo(),
                         static_cast<int>(played.size()) - 1, rounds, played};
        series.otherPvpInfo.rank = kRank;
        // Rounds not yet played are filled up with 0, which is neither kWon nor kLost.
        series.results.resize(rounds);
        Game().PlayInGameType = type;
        Game().MatchInfo = std::make_shared<MatchInfo>(series);
        return *Game().MatchInfo;
    }

    // Needs a decided series, since an undecided one goes on to its next round by itself. A failed
    // ASSERT leaves this helper but not the test that called it.
    void OpenResult(eInGameType type, int rounds, std::vector<int> played) {
        Record(type, rounds, std::move(played));
        UserMatchingPopup::Show(rounds);
        ASSERT_TRUE(RunUntil([] { return Shows("_btnStart"); }, 2.4f));
        RunSeconds(kFadeSeconds);
        Press("_btnStart");
    }

    // The saved counters have no names of their own: they lie in the order of the mission table,
    // so the index of the WIN row finds the right one.
    static int WinsCounted() {
        const auto& missions = DataManager::Instance().GetMissionDataDic().at(eMissionCycleType::DAY);
        const auto win = std::ranges::find(missions, eMissionType::WIN, &MissionData::MissionType);
        return Saved()->GetMission(eMissionCycleType::DAY).workList.at(win - missions.begin());
    }

    // Set after the base constructor has prepared the profile and before a test body runs, so they
    // hold the balances before any payment.
    const int gems = Profile().GetGem();
    const int gold = Profile().GetGold();
};

TEST_F(SeriesTest, AMajorityDecidesAndNothingElse) {
    // The third value is the expected result, with 0 for undecided. Nine rounds need five wins: 4
    // to 4 is still open, and the ninth round decides it.
    const std::tuple<int, std::vector<int>, int> cases[] = {
        {3, {kWon}, 0},
        {3, {kWon, kLost}, 0},
        {3, {kWon, kLost, kLost}, kLost},
        {5, {kWon, kWon, kWon}, kWon},
        {9, {kWon, kLost, kWon, kLost, kWon, kLost, kWon, kLost}, 0},
        {9, {kWon, kLost, kWon, kLost, kWon, kLost, kWon, kLost, kWon}, kWon},
    };
    for (const auto& [rounds, played, result] : cases) {
        const MatchInfo& series = Record(eInGameType::USERMATCH, rounds, played);
        EXPECT_EQ(UserMatchingPopup::Show(rounds)->result, result);
        EXPECT_EQ(series.round, std::ssize(played));
        EXPECT_EQ(TextOf("_otherPanel/_lblWinCount"), std::to_string(std::ranges::count(played, kLost)));
        RunSeconds(1);
        // The window goes before the next case replaces the series it shows.
        Windows().CloseAll();
        RunFrames(1);
    }
}

TEST_F(SeriesTest, TheNextRoundStartsByItselfAndALongSeriesUnderTheAi) {
    Record(eInGameType::USERMATCH, 5, {kLost, kWon});
    UserMatchingPopup::Show(5);
    RunSeconds(3.1f);
    // The results stay on view for over three seconds; loading begins between 3.1 and 3.4.
    EXPECT_TRUE(Shows("_myPanel/_winPanel") && Shows("_otherPanel/_losePanel"));
    EXPECT_FALSE(Game().IsLoading());
    RunSeconds(0.3f);
    EXPECT_TRUE(Game().IsLoading());
    // Stage indexes count from 0, so after two rounds the third is number 2.
    EXPECT_EQ(Game().PlayStageIdx, 2);
    EXPECT_TRUE(Game().isAIMode);
}

TEST_F(SeriesTest, ADecidedSeriesCanBeScrolledBackToItsFirstRound) {
    // Five wins out of nine decide the series. The single loss is put first, so its panel marks
    // the far end of the list.
    Record(eInGameType::USERMATCH, 9, {kLost, kWon, kWon, kWon, kWon, kWon});
    UserMatchingPopup::Show(9);
    RunSeconds(3);
    EXPECT_FALSE(Shows("_myPanel/_losePanel_Force"));
    const Vec2 from = drive::PointOf("_myPanel/Rounds");
    Service<Input>().Post(WheelEvent{from, {0, 20}});
    RunSeconds(1);
    EXPECT_TRUE(Shows("_myPanel/_losePanel_Force") && Shows("_otherPanel/_winPanel_Force"));
}

TEST_F(SeriesTest, TheLadderNeedsNoSearchAndPaysNoEntry) {
    // A copy, because the next line lets go of the series that holds it.
    const PvpInfo opponent = Record(eInGameType::PVP3, 3, {}).otherPvpInfo;
    Game().MatchInfo = nullptr;
    // Empties the list of requests, so that the check at the end covers just what the series
    // itself sends.
    TakePaths();
    UserMatchingPopup::Show(3, opponent);
    ASSERT_TRUE(Game().MatchInfo);
    EXPECT_TRUE(RunUntil([] { return Game().IsLoading(); }, 4.3f));
    EXPECT_EQ(Game().PlayInGameType, eInGameType::PVP3);
    EXPECT_FALSE(Game().isAIMode);
    EXPECT_FALSE(Profile().lastUserMatch3vs3Date);
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(SeriesTest, AWonLadderSeriesClaimsTheRankUnlessThePlayerIsFirst) {
    LeaderBoardUserInfo& own = *Network().leaderBoardInfoList[LeaderBoard::kThreeTeamLadder].myUserInfo;
    // At rank 1 there is nothing better to claim, so no request may go out; at rank 0 exactly one
    // must.
    for (const int rank : {1, 0}) {
        Record(eInGameType::PVP3, 3, {kWon, kWon});
        own.rank = rank;
        TakePaths();
        UserMatchingPopup::Show(3);
        Settle();
        EXPECT_EQ(std::ranges::count(TakePaths(), "leaderboard/v2/replace"), rank == 1 ? 0 : 1);
        Windows().CloseAll();
    }
}

TEST_F(SeriesTest, AWonLeaguePaysOnceBeforeTheConfirmationAndLeadsToTheLobby) {
    const UserMatchData& row = League::Row(3);
    OpenResult(eInGameType::USERMATCH, 3, {kWon, kWon});
    EXPECT_EQ(TextOf("lblScore"), "2 : 0");
    // The reward is in the save as soon as the result opens, so a player who quits before
    // confirming keeps it.
    EXPECT_EQ(Saved()->GetGem(), gems + row.WinGem);
    EXPECT_EQ(WinsCounted(), 1);
    // The back key must not dismiss the result: the confirm button is still there to be pressed.
    PressBack();
    Press("btnConfirm");
    // The way out appears only after the counting, between 3.3 and 3.7 seconds. The balance is
    // still one reward above the start, so confirming did not pay again.
    EXPECT_FALSE(RunUntil([] { return Shows("UserMatchResult/btnThis"); }, 3.3f));
    RunSeconds(0.4f);
    EXPECT_EQ(TextOf("tmpGold"), FormatNumber(gold + row.WinGold, "N0"));
    EXPECT_EQ(Profile().GetGold(), gold + row.WinGold);

    Profile().reviewCount = 1;
    Tap("UserMatchResult/btnThis");
    EXPECT_TRUE(Game().IsLoading());
    // Leaving clears the series and the current mode, and keeps the league as the previous mode.
    EXPECT_FALSE(Game().MatchInfo);
    EXPECT_EQ(Game().PrevInGameType, eInGameType::USERMATCH);
    EXPECT_EQ(Game().PlayInGameType, eInGameType::Max);
}

TEST_F(SeriesTest, ALostLeaguePaysOnlyItsConsolation) {
    // The third loss decides a series of five, and the one win in it earns neither gems nor
    // mission progress.
    OpenResult(eInGameType::USERMATCH, 5, {kLost, kWon, kLost, kLost});
    Press("btnConfirm");
    RunSeconds(4);
    EXPECT_TRUE(Shows("lose") && Shows("UserMatchResult/btnThis"));
    EXPECT_EQ(Saved()->GetGold(), gold + League::Row(5).LoseGold);
    EXPECT_EQ(Saved()->GetGem(), gems);
    EXPECT_EQ(WinsCounted(), 0);
}

TEST_F(SeriesTest, ALostLadderSeriesPaysNothingAndOffersNoRetryThatCannotBePaid) {
    // One gem short of the price, the closest balance at which the retry must not be offered.
    Profile().gem = DataManager::Instance().GetPvpRetryPrice(1, kRank, 3) - 1;
    OpenResult(eInGameType::PVP3, 3, {kLost, kLost});
    Press("btnConfirm");
    RunSeconds(0.8f);
    EXPECT_TRUE(Shows("lose") && Shows("UserMatchResult/btnThis"));
    EXPECT_FALSE(Shows("reward"));
    EXPECT_EQ(Profile().GetGold(), gold);
}

TEST_F(SeriesTest, TheLadderPaysDoubleOnARetryAndCountsItsMissionsOnTheDayItEnds) {
    const int matchGems = DataManager::Instance().GetPvpMatchReward(kRank, 3);
    PaySeries(Record(eInGameType::PVP3, 3, {kLost, kLost}));
    PaySeries(Record(eInGameType::PVP3, 3, {kWon, kWon}));
    EXPECT_EQ(Profile().GetGem(), gems + matchGems);
    // Key 0 counts series played and key 1 series won: one loss and one win give 2 and 1.
    EXPECT_EQ(Profile().pvp3MissionProgresDic, (std::map<int, int>{{0, 2}, {1, 1}}));

    Service<WallClock>().Move(TimeSpan::FromDays(1));
    // A retried win pays twice the reward. With the single one from the day before this makes 1 +
    // 2 = 3 times matchGems, while the mission counts begin again at 1.
    Game().matchRetryCount = 1;
    PaySeries(Record(eInGameType::PVP3, 3, {kWon, kWon}));
    Profile().Refresh_PvpMission(0, 3);
    EXPECT_EQ(Saved()->GetGem(), gems + 3 * matchGems);
    EXPECT_EQ(Profile().pvp3MissionProgresDic, (std::map<int, int>{{0, 1}, {1, 1}}));
}

}  // namespace
