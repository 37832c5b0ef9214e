/*
 * Drives a spiked serve along a planned flight until the court, the net or a touch ends it.
 * StartWithFlight must come before Serve, as it fills the table with a single row and then starts
 * the match; Serve opens a rally, places the ball and starts the flight. While the flight runs it
 * moves the ball, and afterwards the tests check that physics has taken over and that the match's
 * collision flags suit the way it ended.
 */
#include "match/flight/human_spike.h"

#include "app/time.h"
#include "match/ball/trajectory.h"
#include "support/match_test.h"

namespace {

using namespace InGame;

class HumanSpikeTest : public MatchTest {
protected:
    static constexpr eBallPhysicsDataKey kServe = eBallPhysicsDataKey::SERVE_JUMP_SPIKE_LV1;

    // The only flight is a clean serve to x = 12, which passes over the net unless its corner is low.
    void StartWithFlight(float cornerY) {
        BezierTrajectoryData row;
        row.ActionType = kServe;
        row.Type = 1;
        row.Duration = 1;
        row.Ease = "Line";
        row.OffsetX = 10;
        row.CornerX = 4;
        // As a cubic from (-22, 5) by way of (-12, 5) and (4, cornerY) to (12, 0), the ball is
        // just short of the net at 0.6 s. Its height there is about 5.2 with a corner of 8, but
        // about 2.2 with a corner of 1.
        row.CornerY = cornerY;
        // Equal bounds leave no spread, so the landing point and, below, the spin are exact.
        row.DestinationMin = row.DestinationMax = 12;
        row.ReflectOffsetX = -2;
        row.ReflectOffsetY = 9;
        row.ReflectTorqueueMin = row.ReflectTorqueueMax = -500;
        UseTable<BezierTrajectoryData>({row});
        StartMatch();
    }

    bool Serve(Human& server, Vec2 offset = {}) {
        OpenRally(server, 0);
        // TowardsNet is 1 for the left team and -1 for the right, which puts the ball at -22 or
        // 22, behind the server's own half.
        Throw({-22 * server.TowardsNet(), 5}, {});
        return server.spike->StartSpike(server.isLeftTeam, kServe, 1, offset);
    }
};

TEST_F(HumanSpikeTest, TheContactTypeFollowsTheDistanceFromTheCentreAndThenTheSide) {
    struct Case {
        bool isLeft;
        float radius;
        Vec2 offset;
        int type;
    };
    // With radius 2, distances of 0, 1 and 1.2 give types 1, 2 and 3. From the full radius on, the
    // side decides: 4 if the offset points towards the net, otherwise 5, also when it has no
    // sideways part. A radius of 0 puts even a centred contact in that outer group.
    const Human_Spike spike;
    for (const Case& contact : {Case{true, 2, {}, 1},
                                {true, 2, {0, 1}, 2},
                                {false, 2, {1.2f, 0}, 3},
                                {true, 2, {2, 0}, 4},
                                {true, 2, {-3, 0}, 5},
                                {false, 2, {-2, 0}, 4},
                                {false, 2, {0, 2}, 5},
                                {true, 0, {}, 5}}) {
        EXPECT_EQ(spike.ContactType(contact.isLeft, contact.radius, contact.offset), contact.type);
    }
}

TEST_F(HumanSpikeTest, AServeCrossesAsAnnouncedAndReboundsFromTheCourt) {
    StartWithFlight(8);
    for (Human* server : {&Left(), &Right()}) {
        // The two servers play at different frame rates, so the flight must not depend on the
        // length of a frame.
        frameSeconds = server->isLeftTeam ? 1.0f / 144 : 1.0f / 30;
        const float side = server->TowardsNet();
        ASSERT_TRUE(Serve(*server));
        EXPECT_EQ(Ball().dropX, 12 * side);
        // Read before a frame has passed, so it is a prediction that the flight then has to meet.
        const BallDrop announced = Match().trajectory().GetBallDrop(Match().receivePosY);

        ASSERT_TRUE(PlayUntil([] { return Ball().Owner().Position().y <= Match().receivePosY; }));
        // Late in the flight the ball covers up to about 30 units a second, or one unit in a frame
        // of 1/30 s, which is how far it can overshoot before it is noticed.
        EXPECT_NEAR(Ball().Owner().Position().x, announced.x, 1);
        EXPECT_NEAR(Time::time(), announced.time, 0.06f);

        ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }, 1));
        EXPECT_FALSE(server->spike->IsRun());
        EXPECT_FALSE(Ball().rb->IsKinematic());
        EXPECT_LT(Distance(Ball().rb->Velocity(), {-2 * side, 9}), 0.5f);
        EXPECT_NEAR(Ball().rb->AngularVelocity(), -500 * side, 1);
        EXPECT_FALSE(Match().onCollisionCourt);
        AwaitServe();
    }
}

TEST_F(HumanSpikeTest, TheNetHandsTheBallBackAndLeavesTheCourtItsHook) {
    StartWithFlight(1);
    Serve(Left());
    ASSERT_TRUE(PlayUntil([] { return !Left().spike->IsRun(); }));
    // This also catches a serve that never started: IsRun would be false at once, with the ball
    // still near -22.
    EXPECT_NEAR(Ball().Owner().Position().x, -0.4f, 0.4f);
    EXPECT_FALSE(Match().onCollisionNet);
    // The flight ended at the net, so the later fall to the floor still has to be scored through
    // the court collision, and the point goes to the right.
    EXPECT_TRUE(Match().onCollisionCourt);
    ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }));
    EXPECT_FALSE(Match().isRecentLeftScore);
}

TEST_F(HumanSpikeTest, ATouchTakesTheBallOffItsPath) {
    StartWithFlight(8);
    Serve(Left());
    // At x = 8 the ball is over the net and still on its way to 12, so the touch interrupts a
    // running flight.
    ASSERT_TRUE(PlayUntil([] { return Ball().Owner().Position().x > 8; }));
    Touch(Right(), eHumanAction::SLIDING);
    EXPECT_FALSE(Left().spike->IsRun());
    EXPECT_FALSE(Match().onCollisionCourt);
    const float touchHeight = Ball().Owner().Position().y;
    RunSeconds(0.3f);
    EXPECT_GT(Ball().Owner().Position().y, touchHeight);
}

TEST_F(HumanSpikeTest, AJumpServeWithoutAFlightIsHitByPhysics) {
    UseTable<BezierTrajectoryData>({});
    StartMatch();
    Human& server = Left();
    OpenRally(server, 0);
    Throw({-22, 5}, {});
    // The actions are set directly and the contact is reported by hand, so the hit counts as a
    // jump serve without playing the jump.
    server.playingActionDic.Set(eHumanAction::JUMP, ActionParams().SetFlag(eActionParam::Serve, true));
    server.playingActionDic.Set(eHumanAction::JUMP_SPIKE_ATK, {});
    Match().OnCollisionBall_Human(server, {});

    EXPECT_EQ(Match().lastActionType, server.AttackRow().JumpSpikeServe_ActionType);
    EXPECT_FALSE(warnings.empty());
    EXPECT_FALSE(server.spike->IsRun());
    EXPECT_FALSE(Ball().rb->IsKinematic());
    EXPECT_FALSE(Match().onCollisionCourt);
    // A predicted drop above 0 lies on the right side, so the substitute hit still carries over
    // the net.
    EXPECT_GT(Match().GetBallDrop_Receive(), 0);
    EXPECT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }));
}

}  // namespace
