// From the opening through the serves to the end of a match.
#include <gmock/gmock.h>

#include "app/time.h"
#include "engine/io/http.h"
#include "engine/scene/scenes.h"
#include "online/network_manager.h"
#include "support/match_test.h"

namespace {

using namespace InGame;
using enum ePositionType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class MatchFlowTest : public MatchTest {
protected:
    // Gives the players' x in team order, so a list of expected places also says who stands where.
    static std::vector<float> PlacesOf(bool isLeft) {
        std::vector<float> places;
        for (const Human* human : Match().TeamOf(isLeft)) places.push_back(human->LocalPosition().x);
        return places;
    }

    static auto StandAt(const std::vector<float>& places) { return Pointwise(FloatNear(0.3f), places); }
};

TEST_F(MatchFlowTest, TheTeamsWalkInAPauseHoldsThemAndTheFirstServeSendsThemToTheirPlaces) {
    LoadMatch();
    // These are distances from the net, listed in team order; the left team stands at their
    // negatives.
    Match().positions = {11, 3, 7};
    Match().positions_serve = {4, 9, 25};
    PressBack();
    RunSeconds(3);
    // Compared exactly, since a paused match must not move anyone even after 3 seconds.
    EXPECT_THAT(PlacesOf(true), ElementsAre(-18, -19, -20));

    PressBack();
    RunSeconds(4);
    ASSERT_TRUE(Match().isOpening());
    // The opening has places of its own; the lists set above come into use with the first serve.
    EXPECT_THAT(PlacesOf(true), StandAt({-2, -6, -10}));
    EXPECT_THAT(PlacesOf(false), StandAt({2, 6, 10}));
    EXPECT_FALSE(Ball().Owner().Find("Visual")->ActiveInScene()) << "the ball waits by the net unseen";
    AwaitServe();
    EXPECT_TRUE(Match().isServeHandBall);
    EXPECT_TRUE(Ball().Owner().Find("Visual")->ActiveInScene());

    RunSeconds(4);
    // Either side may get the first serve here, so both outcomes are covered. The server stands at
    // 25, the last entry of the serve list, and the team mates take 4 and 9.
    if (Match().isLeftBall) {
        EXPECT_THAT(PlacesOf(true), StandAt({-25, -4, -9})) << "the server and its team mates";
        EXPECT_THAT(PlacesOf(false), StandAt({11, 3, 7}));
    } else {
        EXPECT_THAT(PlacesOf(false), StandAt({25, 4, 9})) << "the server and its team mates";
        EXPECT_THAT(PlacesOf(true), StandAt({-11, -3, -7}));
    }
}

TEST_F(MatchFlowTest, OnTheLadderOnlyTheLeaderReceivesFirst) {
    for (const int rank : {1, 2, 0}) {
        // The rank is read when the match starts, so it has to be set first. Rank 1 gives the
        // opening serve to the opponent; 2 and 0 leave it with the left side.
        NetworkManager::Instance().leaderBoardInfoList[LeaderBoard::kLadder].myUserInfo->rank = rank;
        StartMatch(eInGameType::PVP);
        EXPECT_EQ(Match().serveHuman, rank == 1 ? &Right() : &Left());
    }
}

TEST_F(MatchFlowTest, ASideRotatesWhenItWinsTheServeBack) {
    StartMatch(eInGameType::PVP);
    // Keeps the ten points below from deciding the match.
    Match().endScore = 99;
    Match().positions = {11, 3, 7};
    Match().positions_serve = {4, 9, 25};
    // A side that scores on its own serve keeps its server, as in the two points in a row for
    // Left(MB). Winning the serve back moves it on from WS to MB to S and round to WS again, but
    // the right side's first serve still belongs to its WS.
    const std::pair<bool, Human*> serversAfterPoint[] = {
        {true, &Left(WS)}, {false, &Right(WS)}, {true, &Left(MB)}, {true, &Left(MB)},   {false, &Right(MB)},
        {true, &Left(S)},  {false, &Right(S)},  {true, &Left(WS)}, {false, &Right(WS)}, {true, &Left(MB)},
    };
    for (const auto& [isLeft, server] : serversAfterPoint) {
        WinPoint(isLeft);
        EXPECT_EQ(Match().serveHuman, server);
    }
    RunSeconds(4);
    // The second player serves from 25, the next in order takes 4, and the count wraps round so
    // that the first takes 9.
    EXPECT_THAT(PlacesOf(true), StandAt({-9, -25, -4}));
    EXPECT_THAT(PlacesOf(false), StandAt({11, 3, 7}));
    for (const ePositionType position : {WS, MB, S}) {
        EXPECT_TRUE(Left(position).isRightDirection);
        EXPECT_FALSE(Right(position).isRightDirection);
    }

    // A forced server overrides the rotation and even the winner of the point: the left side
    // scores, yet the right side serves.
    Match().forceServeHuman = &Right(S);
    WinPoint(true);
    EXPECT_EQ(Match().serveHuman, &Right(S));
    EXPECT_FALSE(Match().isLeftBall);
}

TEST_F(MatchFlowTest, EachServeRestoresHpByTheSetterAndByWhoServes) {
    UseTable<AttackTeamHPData>(
        {{.Recovery_win = 10, .Recovery_Lose = 20}, {.SAttackStatus = 900, .Recovery_win = 30, .Recovery_Lose = 999}});
    StartMatch();
    // Lifts the right setter to the second row, while the left setter stays on the first.
    Right(S).atk = 900;
    Match().SetHp(5);
    Match().SetHp2(5);
    Match().Serve(false);
    // The serving side recovers by the win column and the other by the lose column. With the right
    // side serving, 5 + 20 = 25 on the left and 5 + 30 = 35 on the right.
    EXPECT_EQ(Match().hp(), 25);
    EXPECT_EQ(Match().hp2(), 35);
    Match().Serve(true);
    EXPECT_EQ(Match().hp(), 35);
    // The left side adds 10 and reaches 35, while the right side would add 999 and is held at its
    // maximum.
    EXPECT_EQ(Match().hp2(), Match().hp2Max());
}

TEST_F(MatchFlowTest, ATieBelowTheGoalRaisesItUntilOneSideLeadsByTwo) {
    StartMatch();
    Match().endScore = 5;
    Match().score = 3;
    Match().score2 = 4;
    // From 3:4 the score goes to 4:4, which raises the goal to 6, then 5:4, then 5:5, which raises
    // it to 7, then 5:6. The next point makes it 5:7 and decides the match.
    for (const auto& [isLeft, goal] : {std::pair{true, 6}, {true, 6}, {false, 7}, {false, 7}}) {
        WinPoint(isLeft);
        EXPECT_EQ(Match().endScore, goal);
        EXPECT_TRUE(Match().isServeHandBall);
    }
    WinPoint(false);
    EXPECT_TRUE(Match().IsDecided());
    EXPECT_FALSE(Match().isServe());
}

TEST_F(MatchFlowTest, TheRoundsOfASeriesAreSuddenDeath) {
    for (const eInGameType type : {eInGameType::USERMATCH, eInGameType::PVP3}) {
        StartMatch(type);
        Match().score = 3;
        Match().score2 = 4;
        WinPoint(true);
        // At 4:4 the goal stays at 5, so the next point wins the round.
        EXPECT_EQ(Match().endScore, 5);
    }
}

TEST_F(MatchFlowTest, GaugesGrowOnlyWhileTheBallIsInPlay) {
    StartMatch(eInGameType::PVP);
    RunSeconds(1);
    EXPECT_EQ(Right().skillGuage, 0);

    OpenRally(Left());
    RunSeconds(1);
    Land(15);
    const float gauge = Right().skillGuage;
    EXPECT_GT(gauge, 0);
    AwaitServe();
    // Compared exactly, because the wait for the next serve must add nothing at all.
    EXPECT_EQ(Right().skillGuage, gauge);
}

TEST_F(MatchFlowTest, ALeagueMatchIsGivenUpAfterHalfAMinuteOffline) {
    LoadMatch(eInGameType::USERMATCH);
    // Runs the match with the connection forced on or off and tells whether the toast is showing.
    const auto playOffline = [&](float seconds, bool isOffline = true) {
        Service<Http>().OverrideReachability(!isOffline);
        RunSeconds(seconds, 0.1f);
        return Service<Scenes>().Find("ToastPopup") != nullptr;
    };
    EXPECT_FALSE(playOffline(29));
    // A short moment online starts the count again. Without that, the 29 s before it and the 29.5
    // s after it would pass the limit together.
    EXPECT_FALSE(playOffline(0.2f, false));
    EXPECT_FALSE(playOffline(29.5f));
    EXPECT_TRUE(Game().MatchInfo);
    // This brings the unbroken time offline to 29.5 + 0.8 = 30.3 s. The toast comes first, and the
    // match is left within the next two seconds.
    EXPECT_TRUE(playOffline(0.8f));
    playOffline(2);
    EXPECT_FALSE(Game().MatchInfo);
    EXPECT_TRUE(Game().IsLoading());
}

TEST_F(MatchFlowTest, ALeagueMatchIsGivenUpAfterAStayInTheBackground) {
    // Being online rules out the offline limit as the reason for leaving.
    Service<Http>().OverrideReachability(true);
    LoadMatch(eInGameType::USERMATCH);
    Game().isKickLobby = true;
    EXPECT_TRUE(RunUntil([] { return Game().IsLoading(); }, 2.2f));
    EXPECT_FALSE(Game().isKickLobby);
}

TEST_F(MatchFlowTest, TheWordOverTheUsersPlayerReadsWhicheverWayThePlayerFaces) {
    StartMatch();
    Human* user = &Left();
    Match().PlayerAuto = user;
    const Ref<Object> word = user->isPlayerObj->Find("Arrow/You");
    ASSERT_TRUE(word);
    bool wasMirrored = false;
    for (const bool facesRight : {false, true, false}) {
        user->isRightDirection = facesRight;
        RunSeconds(kFrame);
        // A negative determinant means the transform mirrors what it draws. Noting that the player
        // was mirrored at least once keeps the check on the word from passing for lack of a
        // mirrored case.
        wasMirrored |= user->isPlayerObj->WorldTransform().Determinant() < 0;
        EXPECT_GT(word->WorldTransform().Determinant(), 0) << "facing " << (facesRight ? "right" : "left");
    }
    EXPECT_TRUE(wasMirrored);
}

}  // namespace
