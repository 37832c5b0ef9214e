// The shipped trees in the real match. Every rate is 0 until a test raises it, so that a side digs, sets and spikes.
#include <gmock/gmock.h>

#include "ai/ai_context.h"
#include "match/ball/trajectory.h"
#include "match/flight/human_spike.h"
#include "match/player/human_collider_controller.h"
#include "match/view/human_y_mover.h"
#include "match_ui/controls/human_auto_controller.h"
#include "support/match_test.h"

namespace {

using namespace InGame;
using ePositionType::MB, ePositionType::S, ePositionType::WS;
using enum eHumanAction;
using enum eTouchKind;
using testing::ElementsAre;
using Rates = AI_Behaviour_Per_Info;

// Plays rallies with AI players whose rates start at zero, so that a raised rate makes one choice
// certain. A test poses the rally with Begin, or with a helper that calls it, and then runs time
// until the recorded touches can be compared. Begin drops the board's flags but leaves the rates
// alone: set flags after it, and lower a rate again before posing a rally that must not have it.
class AiTasksTest : public MatchTest {
protected:
    // Two teams of the same units.
    AiTasksTest() {
        LoadMatch(eInGameType::MIRROR, 0, Players::WithAi);
        for (Human* human : Match().Everyone()) {
            Board().PerInfo(*human) = {};
            // The assignment above wipes the whole record, its link to the player included, so the
            // link is put back.
            Board().PerInfo(*human).human = human;
        }
        Match().onTouch.Add(&Match(), [this](Human& human, eTouchKind) { touchers.push_back(human.ePositionType); });
        AwaitServe();
    }

    static AI_Context& Board() { return *Match().ai_context; }
    static Human_AutoController& Buttons() { return *Match().playerAutoController; }
    static Human& At(bool isLeft, ePositionType position) { return *Match().PlayerAt(isLeft, position); }

    // Everybody stands at home, and `sender` has just played its side's touch number `touchCount`.
    void Begin(Human& sender, int touchCount) {
        // Running tasks are stopped first, so whatever they do to a player while ending comes
        // before the clearing below.
        AI_Context::AbortTrees();
        for (Human* human : Match().Everyone()) {
            human->ClearStackAction();
            human->playingActionDic.Clear();
            const float home = Match().positions_strategy.at(ToInt(human->ePositionType));
            // `home` is a distance from the net at x = 0. The left side faces +1 and so gets a
            // negative x, the right side a positive one.
            human->Owner().SetPosition({-human->TowardsNet() * home, 0});
        }
        OpenRally(sender, touchCount);
        Board().isServeBall = Board().isReceive = Board().isBlocking = false;
        Board().UpdateFlags();
        // Emptied last, so that nothing noted while the rally was being opened counts: a test sees
        // only the touches that follow the posed one.
        touches.clear();
        touchers.clear();
    }

    // A ball that falls to receive height at `to` after so many seconds.
    static void Lob(Vec2 from, float to, float seconds) {
        const Vec2 fall = 0.5f * Ball().rb->Gravity() * seconds * seconds;
        // Solves to = from + v * t + fall for the velocity. With gravity straight down, a left
        // digger's lob from x = -9 to -2.3 in 1.72 seconds moves at 6.7 / 1.72, about 3.9 a
        // second.
        Throw(from, (Vec2{to, Match().receivePosY} - from - fall) / seconds);
        Match().trajectory().UpdateDots(Ball());
    }

    // From the other side, to come down so far from the net.
    void SendOver(bool toLeft, float distance, float seconds) {
        Begin(At(!toLeft, WS), 3);
        const float side = toLeft ? -1 : 1;
        // Starts just across the net from the receiving side: a ball sent to the left by 4 begins
        // at x = 0.5, height 5, and comes down at x = -4.
        Lob({-side * 0.5f, 5}, side * distance, seconds);
        // Has to follow Begin, which clears this flag.
        Board().isReceive = true;
    }

    // A perfect first touch.
    void DigBy(Human& digger) {
        Begin(digger, 1);
        Lob({-digger.TowardsNet() * 9, 1}, -digger.TowardsNet() * 2.3f, 1.72f);
    }

    void AwaitTouches(size_t count) {
        EXPECT_TRUE(PlayUntil([&] { return touches.size() >= count; }, 8));
    }

    void ServeBy(Human& server) {
        Begin(server, 0);
        // Begin made the server the last to touch the ball; a serve starts with nobody in that
        // place.
        Match().lastTouchHuman = nullptr;
        Ball().SetLayer(false);
        Match().forceServeHuman = &server;
        Match().Serve(server.isLeftTeam);
    }

    std::vector<ePositionType> touchers;
};

// The rules are the same in the mirror.
class AiSideTest : public AiTasksTest, public testing::WithParamInterface<bool> {
protected:
    static Human& Own(ePositionType position) { return At(GetParam(), position); }
    static Rates& RatesOf(ePositionType position) { return Board().PerInfo(Own(position)); }
    // A drop below 0 is on the left. For the left side, a drop at -3 gives true != true, so not
    // over, and one at 4 gives false != true, so over.
    static bool GoesOver() { return (Match().GetBallDrop_Receive() < 0) != GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Sides, AiSideTest, testing::Bool(), [](auto side) { return side.param ? "Left" : "Right"; });

TEST_P(AiSideTest, TheRateChoosesTheServe) {
    ServeBy(Own(MB));
    AwaitTouches(1);
    EXPECT_THAT(touches, ElementsAre(serve_under));
    EXPECT_NEAR(std::abs(Own(MB).LocalPosition().x), Match().serveStartLinePosX, 0.5f);

    RatesOf(S).SpikeServePer = 1;
    ServeBy(Own(S));
    // A jump serve counts as two touches, the toss and the hit. The underarm serve is no longer in
    // the list, because ServeBy emptied it.
    AwaitTouches(2);
    EXPECT_THAT(touches, ElementsAre(serve_toss, serve_jump));
    EXPECT_TRUE(GoesOver());
}

TEST_P(AiSideTest, EachRateBringsItsPlay) {
    struct Play {
        // The rates to raise to 1, as pairs of a position and a pointer to the field, so that one
        // loop can set and reset different fields.
        std::vector<std::pair<ePositionType, float Rates::*>> certain;
        std::vector<eTouchKind> kinds;
        std::vector<ePositionType> players;
    };
    const Play plays[] = {
        {{}, {toss, spike}, {S, WS}},
        {{{WS, &Rates::PaintAtkPer}}, {toss, feint}, {S, WS}},
        {{{S, &Rates::DoubleATKPer}}, {spike}, {S}},
        {{{S, &Rates::BackAtkPer}}, {back_toss, back_attack}, {S, WS}},
        {{{S, &Rates::JumpTossPer}}, {jump_toss, spike}, {S, WS}},
        {{{S, &Rates::JumpTossPer}, {MB, &Rates::QuickPer}}, {jump_toss, quick}, {S, MB}},
    };
    for (const Play& play : plays) {
        SCOPED_TRACE(NameOf(play.kinds.front()) + " " + NameOf(play.kinds.back()));
        for (const auto& [position, rate] : play.certain) RatesOf(position).*rate = 1;
        DigBy(Own(WS));
        AwaitTouches(play.kinds.size());
        EXPECT_EQ(touches, play.kinds);
        EXPECT_EQ(touchers, play.players);
        // Positive when the ball flies towards the net from this side, whichever side that is.
        EXPECT_GT(Ball().rb->Velocity().x * Own(WS).TowardsNet(), 0);
        // Rates outlive Begin, so one left at 1 would leak its play into the next case.
        for (const auto& [position, rate] : play.certain) RatesOf(position).*rate = 0;
    }
}

TEST_P(AiSideTest, TheBlockerSetsWhenTheSetterHasDug) {
    DigBy(Own(S));
    AwaitTouches(2);
    EXPECT_THAT(touches, ElementsAre(toss, spike));
    EXPECT_THAT(touchers, ElementsAre(MB, WS));
}

TEST_P(AiSideTest, TheFirstInPriorityWhoIsInTimeDigsAndALongBallIsLeft) {
    struct Case {
        float distance, seconds;
        bool isBlocking;
        std::vector<ePositionType> diggers;
    };
    // At 4 from the net, 1.5 seconds are enough for WS but 0.6 only for MB, and when MB is wanted
    // for the block the dig falls to S. The ball at 18.5 is left to drop.
    const Case cases[] = {
        {4, 1.5f, false, {WS}}, {4, 0.6f, false, {MB}}, {4, 0.6f, true, {S}}, {18.5f, 1.5f, false, {}}};
    for (const Case& ball : cases) {
        SendOver(GetParam(), ball.distance, ball.seconds);
        Board().isBlocking = ball.isBlocking;
        // Or else the sender's blocker would spend the flag before this side looks at it.
        Board().PerInfo(At(!GetParam(), MB)).BlockingPer = 1;
        // Long enough for the side to name its digger, yet well short of the quickest ball's 0.6
        // seconds in the air.
        RunSeconds(0.1f);
        std::vector<ePositionType> diggers;
        for (const Human* human : Board().defencers) diggers.push_back(human->ePositionType);
        EXPECT_EQ(diggers, ball.diggers) << ball.distance << " in " << ball.seconds;
    }
}

TEST_P(AiSideTest, TheNearestDivesForABallThatNobodyCanReachIfHeMay) {
    for (const float rate : {0.0f, 1.0f}) {
        for (const ePositionType position : {WS, MB, S}) RatesOf(position).SlidingPer = rate;
        SendOver(GetParam(), 5, 0.3f);
        for (const ePositionType position : {WS, MB, S}) Own(position).SetLocalX(-Own(WS).TowardsNet() * 17);
        // The ball comes down at 5 after 0.3 seconds. S is 9 away from that spot and the others
        // 12, so S is the nearest, though still too far to run.
        Own(S).SetLocalX(-Own(S).TowardsNet() * 14);
        for (Human* human : Match().Everyone()) human->FaceNet();
        RunSeconds(0.1f);
        // S is named as the digger at either rate; the rate decides only whether he dives.
        EXPECT_THAT(Board().defencers, ElementsAre(&Own(S)));
        EXPECT_EQ(Own(S).IsPlaying(SLIDING), rate == 1);
    }
}

TEST_P(AiSideTest, ABallThatCannotBeSpikedIsDugOver) {
    Begin(Own(S), 2);
    // Two touches are spent, so the next one has to send the ball over. It is flying away from the
    // net, from 4 to 9, which rules out a spike.
    Lob({-Own(S).TowardsNet() * 4, 2.5f}, -Own(S).TowardsNet() * 9, 0.9f);
    AwaitTouches(1);
    EXPECT_THAT(touches, ElementsAre(receive));
    EXPECT_TRUE(GoesOver());
}

// A player who is busy when the ball goes over would spend the block for its side, so the middle waits to judge it.
TEST_P(AiSideTest, AMiddleStillUpFromItsOwnAttackBlocksTheAnswer) {
    Human& blocker = At(!GetParam(), MB);
    Board().PerInfo(blocker).BlockingPer = 1;
    DigBy(Own(WS));
    // As if the middle had just hit the ball over and were still in the air.
    Match().lastTouchHuman = &blocker;
    blocker.AddStackAction(JUMP);
    Board().isBlocking = true;
    // One frame lets the stacked jump begin, which the assertion below makes sure of before the
    // rally goes on.
    RunFrames(1);
    ASSERT_TRUE(blocker.IsPlaying(JUMP));

    ASSERT_TRUE(PlayUntil([] { return Own(WS).IsPlaying(JUMP_SPIKE_ATK); }));
    RunFrames(3);
    EXPECT_THAT(touches, ElementsAre(toss, spike));
    EXPECT_TRUE(blocker.IsPlaying(BLOCKING));
}

TEST_P(AiSideTest, ABlockerWaitsChargedAndJumpsWithTheSpike) {
    Human& blocker = At(!GetParam(), MB);
    for (const float rate : {0.0f, 1.0f}) {
        Board().PerInfo(blocker).BlockingPer = rate;
        DigBy(Own(WS));
        Board().isBlocking = true;
        // The middle judges the block once the setter has the ball, not while a spiker's touch is the last.
        AwaitTouches(1);
        // The spiker's jump ends the wait at rate 0, when no charge ever comes.
        ASSERT_TRUE(PlayUntil([&] { return blocker.IsPlaying(BLOCKING_CHARGE) || Own(WS).IsPlaying(JUMP); }));
        EXPECT_EQ(blocker.IsPlaying(BLOCKING_CHARGE), rate == 1);
        // Deciding against the block spends the flag, whereas a charged blocker leaves it set.
        EXPECT_EQ(Board().isBlocking, rate == 1);
        ASSERT_TRUE(PlayUntil([] { return Own(WS).IsPlaying(JUMP_SPIKE_ATK); }));
        RunFrames(3);
        EXPECT_EQ(blocker.IsPlaying(BLOCKING), rate == 1);
    }
}

// Charged at the setter's dig, the middle holds its block through a set by anyone else and jumps with the spike.
TEST_P(AiSideTest, ABlockChargedAtTheFirstTouchWaitsForTheSpike) {
    Human& blocker = At(!GetParam(), MB);
    Board().PerInfo(blocker).BlockingPer = 1;
    DigBy(Own(S));
    Board().isBlocking = true;
    ASSERT_TRUE(PlayUntil([&] { return blocker.IsPlaying(BLOCKING_CHARGE); }));
    bool isUpTooSoon = false;
    ASSERT_TRUE(PlayUntil([&] {
        // Gathered at each poll, because a block that went up at the set could be over again by
        // the time of the spike.
        isUpTooSoon |= blocker.IsPlaying(BLOCKING);
        return Own(WS).IsPlaying(JUMP_SPIKE_ATK);
    }));
    RunFrames(3);
    EXPECT_THAT(touchers, ElementsAre(MB, WS));
    EXPECT_FALSE(isUpTooSoon) << "the block went up at the set";
    EXPECT_TRUE(blocker.IsPlaying(BLOCKING));
}

// A block against a feint gives way at the feint's touch, before its end spends the one flag for the answer's block.
TEST_P(AiSideTest, TheSpikeThatAnswersAFeintIsBlocked) {
    RatesOf(WS).PaintAtkPer = 1;
    // Both middles may block: the other side's goes against the feint, and this side's against the
    // spike that answers it.
    for (const bool isLeft : {true, false}) Board().PerInfo(At(isLeft, MB)).BlockingPer = 1;
    DigBy(Own(WS));
    Board().isBlocking = true;
    Human& answer = At(!GetParam(), WS);
    ASSERT_TRUE(PlayUntil([&] { return answer.IsPlaying(JUMP_SPIKE_ATK); }, 12));
    RunFrames(3);
    // Only a subset is asked for, since the other side also has to dig and set before its spike.
    EXPECT_THAT(touches, testing::IsSupersetOf({toss, feint, spike}));
    EXPECT_TRUE(Own(MB).IsPlaying(BLOCKING));
}

TEST_P(AiSideTest, ADecoySwingsAtTheNet) {
    RatesOf(MB).FakePer = 1;
    DigBy(Own(WS));
    // A swing without the ball: MB plays the attack motion although nothing here makes him the one
    // who is set.
    EXPECT_TRUE(PlayUntil([] { return Own(MB).IsPlaying(JUMP_SPIKE_ATK); }, 4));
    EXPECT_TRUE(Own(MB).isBlockingPosition());
}

TEST_F(AiTasksTest, PlayersGoHomeAndAPointReleasesEveryRole) {
    Board().PerInfo(Left(S)).JumpTossPer = Board().PerInfo(Left(MB)).QuickPer = 1;
    DigBy(Left());
    // Moved after DigBy, which puts everybody at home. The player must then be back exactly on his
    // place, not just near it.
    Right().SetLocalX(Match().positions_strategy[0] - 8);
    RunSeconds(1.1f);
    EXPECT_EQ(Right().LocalPosition().x, Match().positions_strategy[0]);
    // A reference to the board's own record, so the checks after the point see it released.
    const AI_Context_QuickAttack& play = Board().AI_Context_QuickAttack();
    ASSERT_TRUE(play.quicker);

    Land(-16);
    EXPECT_TRUE(Board().attackers.empty() && Board().buffers.empty() && Board().defencers.empty());
    EXPECT_FALSE(play.quicker || play.isJumpToss || play.isAbleQuickHit || Left(MB).yMover->isTrackingBall);
}

TEST_F(AiTasksTest, AQuickAttackerWhoseSetIsTakenByAnotherStandsDownUnharmed) {
    Board().PerInfo(Left(S)).JumpTossPer = Board().PerInfo(Left(MB)).QuickPer = 1;
    DigBy(Left());
    const AI_Context_QuickAttack& play = Board().AI_Context_QuickAttack();
    ASSERT_TRUE(PlayUntil([&] { return play.quicker != nullptr; }, 1));
    // The set is played by Left instead of S, whose jump toss the quick attacker was waiting for.
    Touch(Left(), TOSS);
    RunFrames(3);
    EXPECT_FALSE(play.quicker);
    // The spike collider must be back at its plain size, or the abandoned quick attack would alter
    // his later spikes.
    EXPECT_EQ(Left(MB).colliderController->spikeCollider->Owner().Scale(), Vec2(1, 1));
    EXPECT_TRUE(Left(MB).yMover->isTrackingBall);
}

TEST_F(AiTasksTest, ASkillShotIsDivedForByTheGradesChance) {
    // The two ends of the range take chance out of the test: at 1 the dive is certain, at 0 it
    // never comes.
    for (const float ratio : {1.0f, 0.0f}) {
        SkillDefenceData row;
        row.DefGrade = Right().grade;
        row.AtkGrade = eGrade::SSS;
        row.Ratio = ratio;
        UseTable(std::vector{row});
        DigBy(Left());
        Left().grade = eGrade::SSS;
        Left().skillGuage = 1;
        AwaitTouches(2);
        ASSERT_EQ(touches.back(), skill);
        // Ends with the dive or with the point. At ratio 0 no third touch comes, so the last one
        // is still the skill shot.
        PlayUntil([&] { return touches.size() > 2 || !points.empty(); });
        EXPECT_EQ(touches.back(), ratio == 1 ? slide : skill);
        EXPECT_FALSE(Board().skillDefencer);
    }
}

TEST_F(AiTasksTest, TheAutomaticPlayerWaitsForTheButtons) {
    Match().isGuideMode = false;
    Match().PlayerAuto = &Left();
    ServeBy(Left());
    // Four seconds without a button must bring no serve, not even a toss.
    RunSeconds(4);
    EXPECT_TRUE(touches.empty());
    Buttons().OnFloating();
    Buttons().OnUnderServe();
    AwaitTouches(1);
    EXPECT_THAT(touches, ElementsAre(serve_under));

    const auto isAtTheTop = [] {
        // The jump's vertical value has nearly run out, which marks the moment for pressing the
        // spike.
        return Left().isJumping() && Left().playingActionDic.Number(JUMP, eActionParam::AccelerationY) < 1;
    };
    ServeBy(Left());
    RunFrames(3);
    Buttons().OnFloating();
    ASSERT_TRUE(PlayUntil(isAtTheTop));
    Buttons().OnSpike();
    AwaitTouches(2);
    EXPECT_THAT(touches, ElementsAre(serve_toss, serve_jump));

    Left().spike->StopSpike();
    for (const bool presses : {true, false}) {
        DigBy(Left());
        ASSERT_TRUE(PlayUntil(isAtTheTop));
        if (presses) Buttons().OnSpike();
        RunSeconds(0.15f);
        // Without the press the ball passes him, and the setter's toss stays the last touch.
        EXPECT_EQ(touches.back(), presses ? spike : toss);
    }
}

TEST_F(AiTasksTest, TheSlidingButtonInterruptsARunningDig) {
    Match().PlayerAuto = &Left();
    SendOver(true, 16, 1.5f);
    RunSeconds(0.1f);
    ASSERT_TRUE(Left().IsPlaying(RECEIVE));
    Buttons().OnSliding();
    RunFrames(4);
    EXPECT_TRUE(Left().IsPlaying(SLIDING));
    // The ball falls at x = -16, behind him, so the dive has to turn away from the net.
    EXPECT_FALSE(Left().isRightDirection);
    EXPECT_FALSE(Left(S).IsPlaying(SLIDING));
}

TEST_F(AiTasksTest, AManualPlayerWhoDigsIsLeftTheBallUntilHeStops) {
    Match().player = &Left();
    SendOver(true, 9, 2);
    // Puts him in the middle of a dig without a button press; while it lasts no teammate is named
    // for the ball.
    Left().playingActionDic.Set(RECEIVE, {});
    RunSeconds(0.2f);
    EXPECT_THAT(Board().defencers, ElementsAre(&Left()));

    Left().AddStackAction(RECEIVE_STOP);
    RunSeconds(0.1f);
    EXPECT_THAT(Board().defencers, ElementsAre(&Left(MB)));
}

TEST_F(AiTasksTest, AHeldPlayerDoesNothing) {
    Board().blockList = {&Left()};
    Begin(Right(), 3);
    Left().SetLocalX(-5);
    RunSeconds(0.2f);
    EXPECT_EQ(Left().LocalPosition().x, -5);
    Board().blockList.clear();
    RunSeconds(0.2f);
    // Once released he walks home, away from the net, so his x falls below -5.
    EXPECT_LT(Left().LocalPosition().x, -5);
}

}  // namespace
