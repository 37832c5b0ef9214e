// Which contacts count, and who gets the point.
#include <gmock/gmock.h>

#include "ai/ai_context.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "match/ball/trajectory.h"
#include "match/rally/sensors.h"
#include "profile/user_info.h"
#include "support/match_test.h"
#include "support/recorded_audio.h"

namespace {

using namespace InGame;
using enum eHumanAction;
using ePositionType::MB, ePositionType::S, ePositionType::WS;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets a started match and drives its rallies by hand: it names the last toucher, throws
// the ball, makes players touch it and then reads which points and touches were recorded.
class RallyTest : public MatchTest {
protected:
    RallyTest() {
        StartMatch();
        // This stays out of reach so that a test's points do not finish the match; the slowed
        // spikes alone score 32 in one.
        Match().endScore = 99;
    }

    static AI_Context& Blackboard() { return *Match().ai_context; }

    // Progress is stored in the order of the daily mission table, so a mission's position there is
    // its index in workList. Without a daily mission of this type the result is -1, which no
    // expectation accepts.
    static int MissionProgress(eMissionType type) {
        int position = 0;
        for (const MissionData* mission : DataManager::Instance().GetMissionDataDic().at(eMissionCycleType::DAY)) {
            if (mission->MissionType == type) return Profile().GetMission(eMissionCycleType::DAY).workList.at(position);
            ++position;
        }
        return -1;
    }
};

TEST_F(RallyTest, ALandingScoresByTheLinesAndTheLastTouch) {
    // Left touched last in each row. At 17.9 the ball is in the right court; at 18, on the line
    // itself, it is already out. A landing on left's own side gives right the point, at -15 as at
    // -30.
    const struct {
        float x;
        bool leftScores;
        eScoringType type;
    } afterLeftTouch[] = {
        {17.9f, true, eScoringType::normal},
        {18, false, eScoringType::attack_out},
        {-15, false, eScoringType::touch_out},
        {-30, false, eScoringType::touch_out},
    };
    for (const auto& [x, leftScores, type] : afterLeftTouch) {
        OpenRally(Left());
        Land(x);
        EXPECT_EQ(Match().isRecentLeftScore, leftScores) << x;
        EXPECT_EQ(points.back(), type) << x;
        AwaitServe();
    }
    // The later bounces of each ball scored nothing.
    EXPECT_EQ(Match().score, 1);
    EXPECT_EQ(Match().score2, 3);
    EXPECT_EQ(MissionProgress(eMissionType::SCORE), 1);
}

// The floor as the physics reports it: the ball meets it at x 5 while rising at this speed.
TEST_F(RallyTest, TheFloorScoresOnlyALiveFallingBallAndSoundsAReboundOnceInAQuarterSecond) {
    const RecordedAudio& audio = RecordedAudio::Install();
    CourtChecker& floor = *Match().Owner().FindBelow("Floor")->Get<CourtChecker>();
    // The contact goes straight to the floor's handler, so each call is one landing. At a height
    // of 8 the ball cannot reach the real floor in the frame that follows.
    const auto meetFloor = [&](float rebound) {
        Ball().rb->Teleport({5, 8});
        Ball().rb->SetVelocity({0, rebound});
        floor.OnCollisionEnter({.other = Ball().Get<CircleCollider>(), .point = {5, 0}});
        RunFrames(1);
    };
    const auto bounces = [&] { return std::ranges::count(audio.played, "bounce"); };

    OpenRally(Left());
    Ball().SetLayer(false);
    meetFloor(5);
    meetFloor(5);
    EXPECT_EQ(bounces(), 1);
    RunSeconds(0.3f);
    meetFloor(1.5f);
    EXPECT_EQ(bounces(), 1) << "too soft to hear";
    // This comes one frame after the soft contact and still sounds, so a silent contact does not
    // start a new quarter second.
    meetFloor(5);
    EXPECT_EQ(bounces(), 2);
    EXPECT_THAT(points, IsEmpty()) << "a dead ball";

    OpenRally(Left());
    Ball().isUpBall = true;
    meetFloor(5);
    EXPECT_THAT(points, IsEmpty()) << "a dug ball on its way up";
    Ball().isUpBall = false;
    meetFloor(-3);
    EXPECT_THAT(points, ElementsAre(eScoringType::normal));
}

// Before any flight is known, the ball's heading tells whose it is.
TEST_F(RallyTest, WithoutAKnownNetCrossingTheBallIsTheLeftSidesWhileItFliesRight) {
    const struct {
        float crossing;
        float velocityX;
        bool isLeft;
    } cases[] = {{0, 3, true}, {0, 0, false}, {0, -3, false}, {-4, 3, true}, {4, -3, false}};
    // A crossing of 0 stands for an unknown one. Then only a velocity above 0 gives the ball to
    // left, and a ball without sideways speed is right's.
    for (const auto& [crossing, velocityX, isLeft] : cases) {
        Ball().rb->SetVelocity({velocityX, 0});
        Match().trajectory().SetBallDrop(Match().netPosY, crossing);
        EXPECT_EQ(Match().IsBallLeftTeam(), isLeft) << crossing << " " << velocityX;
    }
}

TEST_F(RallyTest, TheFourthTouchAfterABlockIsAFault) {
    OpenRally(Right());
    Throw({-1, 4}, {-20, 0});
    // The block is left out of the count: the next three tosses pass, and the middle blocker's own
    // toss is the fourth.
    Touch(Left(MB), BLOCKING);
    for (const ePositionType position : {WS, S, WS}) Touch(Left(position), TOSS);
    EXPECT_THAT(points, IsEmpty());

    Touch(Left(MB), TOSS);
    EXPECT_THAT(points, ElementsAre(eScoringType::four_touches));
    EXPECT_EQ(Match().score2, 1);

    // Nothing counts until the next serve.
    Touch(Right(), TOSS);
    AwaitServe();
    // The block and four tosses make five; right's toss after the fault was not recorded.
    EXPECT_EQ(touches.size(), 5U);
    EXPECT_EQ(Match().score + Match().score2, 1);
}

TEST_F(RallyTest, ABlockMeetsOnlyABallThatComesTowardsItsCourt) {
    OpenRally(Left());
    // The ball flies left, away from right's court, so the block is ignored altogether.
    Throw({1, 4}, {-5, 0});
    Touch(Right(MB), BLOCKING);
    EXPECT_THAT(touches, IsEmpty());

    // Its own side's ball is a touch, but no block.
    OpenRally(Right(), 1);
    Throw({1, 4}, {5, 0});
    Touch(Right(MB), BLOCKING);
    EXPECT_THAT(touches, ElementsAre(eTouchKind::other));
    EXPECT_EQ(Match().ballCount, 2);
}

TEST_F(RallyTest, AJumpServerCannotStrikeAnotherPlayersBall) {
    OpenRally(Left(S), 0);
    Throw({-20, 5}, {0, -1});
    Left().playingActionDic.Set(JUMP, ActionParams().SetFlag(eActionParam::Serve, true));
    Left().playingActionDic.Set(JUMP_SPIKE_ATK, {});
    Match().OnCollisionBall_Human(Left(), {});
    EXPECT_EQ(Match().lastTouchHuman, &Left(S));
    // No frame has run since the throw, so gravity has not changed the velocity and it can be
    // compared exactly.
    EXPECT_EQ(Ball().rb->Velocity(), Vec2(0, -1));
}

TEST_F(RallyTest, OnlyTheManualPlayersHitsCountForMissions) {
    for (const auto& [action, mission] : {std::pair{JUMP_SPIKE_ATK, eMissionType::SPIKE},
                                          {BLOCKING, eMissionType::BLOCKING},
                                          {SLIDING, eMissionType::SLIDING}}) {
        Match().player = &Left();
        // Both players hit under the same conditions, so a progress of 1 instead of 2 shows that
        // one of the hits was left out.
        for (Human* human : {&Left(MB), &Left()}) {
            OpenRally(Right());
            Throw({-2, 5}, {-5, 0});
            Touch(*human, action);
        }
        EXPECT_EQ(MissionProgress(mission), 1) << NameOf(mission);
    }
}

TEST_F(RallyTest, TheNetDeadensTheBallAndThePredictionFollows) {
    OpenRally(Left());
    Match().lastEffectType = eBallPhysicsDataKey::SPIKE_NORMAL_LV1;
    Throw({-3, 3}, {40, 0});
    ASSERT_TRUE(RunUntil([] { return Ball().rb->Velocity().x < 0; }, 0.2f));

    // The rebound keeps less than a fifth of the speed: 40 comes back slower than 8.
    EXPECT_GT(Ball().rb->Velocity().x, -40 * 0.2f);
    EXPECT_EQ(Match().lastEffectType, eBallPhysicsDataKey::Max);
    // This has to be read before the ball falls on, because it is compared with the place where
    // the ball really reaches receiving height.
    const float predicted = Match().GetBallDrop_Receive();
    ASSERT_TRUE(RunUntil([] { return Ball().Owner().Position().y <= Match().receivePosY; }));
    EXPECT_NEAR(Ball().Owner().Position().x, predicted, 0.25f);
}

TEST_F(RallyTest, ABallWhoseLandingsWereIgnoredScoresOnceItRests) {
    const std::function<void()> reasons[] = {
        [] { Blackboard().skillDefencer = &Right(); },
        [] {
            Ball().isUpBall = true, Ball().rb->SetVelocity({0, 0.3f}), Ball().rb->Teleport({15, 0.2f});
        },
    };
    for (const auto& ignoreLandings : reasons) {
        OpenRally(Left());
        Throw({15, 2}, {0, -8});
        ignoreLandings();
        ASSERT_TRUE(RunUntil([] { return Match().isScoreCheck(); }));
        // The ball was sent down at 8, so a speed below 1 shows that the point came from the ball
        // at rest and not from its first landing.
        EXPECT_LT(std::abs(Ball().rb->Velocity().y), 1);
        EXPECT_FALSE(Blackboard().skillDefencer);
        AwaitServe();
    }
    EXPECT_EQ(Match().score, 2);
}

TEST_F(RallyTest, ASkillDefenderShutsOthersOutAndDigsTheShotWhereItLands) {
    OpenRally(Left());
    Ball().skillStep = eSkillStep::BEGIN;
    Blackboard().skillDefencer = &Right();
    Touch(Right(S), RECEIVE);
    EXPECT_THAT(touches, IsEmpty());

    Right().AddStackAction(SLIDING);
    // At a speed of 20 the ball covers its height of 2 in about 0.1 seconds, so the landing falls
    // well within the time run below.
    Throw({16, 2}, {0, -20});
    RunSeconds(0.3f);
    EXPECT_THAT(touches, ElementsAre(eTouchKind::slide));
    EXPECT_THAT(points, IsEmpty());
    EXPECT_FALSE(Blackboard().skillDefencer);
    EXPECT_GT(Ball().rb->Velocity().y, 5);
}

TEST_F(RallyTest, AnUntouchedSkillShotReboundsInSlowMotionAndFloorsTheDefence) {
    // Changing a copy leaves the table row alone. The ball is given only a pointer to it, so the
    // copy must live as long as the rally.
    SkillData skill = DataManagerQD::GetTable<SkillData>().At(0);
    skill.IsScoreSlow = 1;
    OpenRally(Right());
    Ball().skillStep = eSkillStep::BEGIN;
    Ball().skillData = &skill;
    Ball().Reflect = {7, 9};
    Land(-15);

    // Right's shot flies left, so the x of Reflect is mirrored from 7 to -7 while the y stays.
    EXPECT_EQ(Ball().rb->Velocity(), Vec2(-7, 9));
    EXPECT_EQ(Ball().skillStep, eSkillStep::Max);
    EXPECT_TRUE(Match().isStrikeWin);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    RunSeconds(1.1f);
    EXPECT_TRUE(Left(S).IsPlaying(RECEIVE_END));
    EXPECT_FALSE(Match().isStrikeWin);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RallyTest, SomeSpikesThatLandInAreSlowedAndNoneThatLandsOut) {
    const RecordedAudio& audio = RecordedAudio::Install();
    const auto slowedOf = [&](int spikes, float x) {
        int slowed = 0;
        for (int i = 0; i < spikes; ++i) {
            OpenRally(Left());
            Match().lastEffectType = eBallPhysicsDataKey::SPIKE_NET_LV10;
            Land(x);
            slowed += Time::timeScale() < 1;
            AwaitServe();
        }
        return slowed;
    };
    EXPECT_EQ(slowedOf(8, 19), 0);
    EXPECT_THAT(audio.played, Contains(testing::EndsWith("Strike_win_time_slow")).Times(8));
    // Chance decides here, so the bounds are wide: 1 to 17 of the 24 landings may be slowed.
    EXPECT_THAT(slowedOf(24, 15), testing::AllOf(testing::Gt(0), testing::Lt(18)));
}

TEST_F(RallyTest, ATrailFollowsTheSpikeUntilTheBallIsReallyDug) {
    const auto spike = [&] {
        OpenRally(Right(S), 2);
        Throw({3, 5}, {});
        Touch(Right(), JUMP_SPIKE_ATK);
    };
    const auto trail = [] {
        const std::string& name = DataManager::Instance().GetBallFxData(Match().lastEffectType)->FxTrail;
        return Ball().Owner().FindBelow(name);
    };
    // The one row spans -99 to 99, and its Receive_Out makes the next receive fail, so the trail
    // must survive that touch.
    UseTable<StatDefRateData>({{.CompMin = -99, .CompMax = 99, .Receive_Out = 1}});
    spike();
    const Ref<Object> first = trail();
    ASSERT_TRUE(first);
    Touch(Left(), RECEIVE);
    RunFrames(3);
    EXPECT_EQ(trail(), first);

    Touch(Left(S), SLIDING);
    RunFrames(3);
    EXPECT_FALSE(trail());

    spike();
    const Ref<Object> second = trail();
    Match().OnCollisionBall_Wall();
    EXPECT_FALSE(second->Active());
    RunSeconds(3.5f);
    // The wall only switches a trail off; a trail's object is gone some seconds later, and the Ref
    // to it then reads as empty.
    EXPECT_FALSE(first);
}

}  // namespace
