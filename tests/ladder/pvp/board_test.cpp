/*
 * Opens the ladder window and follows it from the list of ranks and the opponents' cards to the
 * start of a match. The tests compare what the cards show with the entries that Network() holds
 * for the current ladder, and use the recorded requests to see what was uploaded or fetched. Time
 * matters throughout: both the cards and the list limit how often they ask the server, so the
 * tests rest for 21 or 30 seconds where a new request must be possible.
 */
#include "engine/widgets/input.h"
#include "ladder/pvp/challenge/pvp_info_popup.h"
#include "ladder/pvp/ladder_test.h"
#include "match/setup/ladder_opponent.h"

namespace {

using testing::Contains;
using testing::Not;

class BoardTest : public LadderTest {
protected:
    // Read from the cards on screen, so it also tells how many are shown.
    static std::vector<int> OfferedRanks() {
        std::vector<int> ranks;
        for (const std::string& rank : drive::TextsOf("Opponents/Number")) ranks.push_back(std::stoi(rank));
        return ranks;
    }
    // Read from the data behind the cards rather than from their texts. The choice of ladder and
    // the number of teams follow the current mode, so the ladder must be open.
    static PvpInfo Offered(int card) {
        const auto& entries = Network().leaderBoardInfoChooseList[Ladder::lbIndex()].userInfoList;
        return entries.at(card)->GetPvpInfo(Ladder::TeamCount());
    }
    void ScrollDownFor(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) {
            // One wheel event a frame keeps the list moving, as a steady scroll would.
            Service<Input>().Post(WheelEvent{drive::PointOf("rankArea"), {0, -30}});
            RunFrames(1);
        }
    }
};

TEST_F(BoardTest, ANewcomerSeesTheTopAndFiveOpponentsFromTheLastRanks) {
    OpenLadder();
    EXPECT_EQ(Ladder::Board().userInfoList.size(), 20u);
    EXPECT_EQ(TextOf("myItem/Number"), "-");
    EXPECT_THAT(OfferedRanks(), testing::AllOf(testing::SizeIs(5), testing::Each(testing::Gt(900))));
    // The first visit is noted for this ladder alone; the one for three teams keeps its own flag.
    EXPECT_TRUE(Saved()->isPvpEnter && !Saved()->isPvp3Enter);
    EXPECT_FALSE(Shows("btnTeamEdit") || Shows("PvpCongratulations"));

    // The refresh that follows falls into the cool-down, and keeps the cards.
    const std::vector<int> before = OfferedRanks();
    Press("rankArea/btnOpen");
    // An opponent with one team leaves nothing to page through.
    EXPECT_FALSE(Shows("btnPrev") || Shows("btnNext"));
    Press("PvpInfoPopup/btnClose");
    EXPECT_EQ(OfferedRanks(), before);

    Back();
    EXPECT_EQ(Game().PlayInGameType, eInGameType::Max);
}

TEST_F(BoardTest, TheChampionMeetsFourPursuersAndKeepsTheStoredTeamCurrent) {
    ClaimRank(1);
    // The grade rises after the claim, so the server's copy of the team is out of date. Opening
    // the ladder has to upload it again, which the comparison at the end proves.
    Profile().GetTeamUnitInfo().front()->SetGrade(eGrade::A);
    OpenLadder();
    EXPECT_TRUE(Shows("PvpCongratulations") && Shows("Opponent3") && !Shows("Opponent4"));
    // The cards run from rank 2 to rank 5, the four places right behind the champion.
    EXPECT_EQ(Offered(0).rank, 2);
    EXPECT_EQ(Offered(3).rank, 5);

    Await(Network().Leaderboard_Range(LeaderBoard::kLadder, 1, 20, true, true));
    EXPECT_EQ(Ladder::Board().userInfoList.front()->GetPvpInfo().unitInfos, Profile().GetPvpInfo()->unitInfos);
}

// The throttle goes on counting down while the list rests, so after a rest pages follow as fast as the list is
// scrolled to its end, more than one a second.
TEST_F(BoardTest, ScrollingAfterARestFetchesPageAfterPageAndStopsAtTheLastRank) {
    OpenLadder();
    RunSeconds(30, 0.25f);
    ScrollDownFor(1.9f);
    // The list opened with 20 rows, so passing 60 in under two seconds takes several fetches.
    EXPECT_GT(Ladder::Board().userInfoList.size(), 60u);

    // Fetches the last ranks directly instead of scrolling through all the pages before them.
    Await(Network().Leaderboard_Range(LeaderBoard::kLadder, 981, 1000, true, false));
    Windows().Refresh();
    Settle();
    ScrollDownFor(4);
    // Discards the requests of the way down. From here the list is at its end and must ask for
    // nothing more.
    TakePaths();
    ScrollDownFor(1.5f);
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(BoardTest, ALostServerLeavesNoCardsAndTheWindowRecovers) {
    Answer("", {.status = 503});
    OpenLadder();
    EXPECT_FALSE(Shows("Opponent0") || Shows("imgLoading_Left") || Shows("imgLoading_Right"));

    AnswerNormally();
    // Waits out the pause between two requests for cards, without which the refresh would not ask
    // again.
    RunSeconds(21, 0.25f);
    Windows().Refresh();
    RunSeconds(1);
    EXPECT_EQ(OfferedRanks().size(), 5u);
}

TEST_F(BoardTest, ThreeTeamsMustBeFilledBeforeAnythingIsUploadedOrChallenged) {
    OpenLadder(eInGameType::PVP3);
    EXPECT_TRUE(Shows("nullTeam") && !Shows("myItem"));
    // Tap() throws for a button that cannot be pressed, so the challenge is blocked on screen as
    // well.
    EXPECT_THROW(Tap("Opponent0/btnChoose"), std::exception);
    EXPECT_THAT(TakePaths(), Not(Contains("leaderboard/user_data")));

    Press("btnTeamEdit");
    FillTeams(Profile().multiTeam, 3);
    Back();
    Settle();
    EXPECT_TRUE(!Shows("nullTeam") && Shows("myItem"));
    EXPECT_THAT(TakePaths(), Contains("leaderboard/user_data"));

    const PvpInfo opponent = Offered(0);
    Press("Opponent0/btnChoose");
    for (int team = 0; team < 3; ++team) {
        if (team > 0) Press("btnNext");
        EXPECT_EQ(Shows("btnPrev"), team > 0);
        EXPECT_EQ(Shows("btnNext"), team < 2);
        // The third unit of the team on view: for team 1 this is index 3 * 1 + 2 = 5. The poster's
        // power is that of the whole lineup and stays the same on all pages.
        EXPECT_EQ(TextOf("UnitPower2"), std::to_string(opponent.unitInfos[3 * team + 2].power));
        EXPECT_EQ(TextOf("Poster/LblPower"), TextOf("Opponent0/lblPower"));
    }
}

TEST_F(BoardTest, TheMatchIsAgainstTheOpponentShownThoughTheCardsWereDrawnAnew) {
    OpenLadder();
    const PvpInfo shown = Offered(2);
    Press("Opponent2/btnChoose");
    RunSeconds(21, 0.25f);
    // The cards are due for renewal, and the failing request leaves none behind the match window.
    // The opponent therefore has to come from the window itself.
    Answer("leaderboard/v2/choose", {.status = 503});
    Press("PvpMatchPopup/btnOpen");
    Back();
    ASSERT_FALSE(Shows("Opponent2"));

    Tap("btnStart");
    EXPECT_TRUE(Game().IsLoading());
    EXPECT_EQ(Service<LadderOpponent>().pvpInfo, shown);
    // The two ladders keep separate stamina: the match costs one of the first and leaves that of
    // the three-team ladder at 5.
    EXPECT_EQ(Saved()->GetStamina(1), 4);
    EXPECT_EQ(Saved()->GetStamina(3), 5);
}

}  // namespace
