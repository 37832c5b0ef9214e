/*
 * Steps queued player actions on a bare court and checks movement, facing, timing and how actions
 * end one another. Tests queue with AddStackAction, advance with Steps or StepsUntilEnd, and then
 * read the player's position and the actions still playing. Ball predictions are written straight
 * into the trajectory, so stances have a target without a ball in flight. Nothing queued takes
 * effect until a step runs, and times are counted in steps of kStep.
 */
#include "data/data_manager_qd.h"
#include "match/bare_court_test.h"
#include "match/player/human_collider_controller.h"

namespace InGame {
namespace {

using enum eHumanAction;
using Param = eActionParam;

constexpr float kClose = 1e-4f;

class ActionStepTest : public BareCourtTest {
protected:
    static float X(const Human* human) { return human->LocalPosition().x; }
    // Shares its name with the alias above. Both work inside the tests because a name in front of
    // :: is looked up without regard to functions, so Param::Move still means the enum.
    float Param(eHumanAction action, eActionParam key) const { return left->playingActionDic.Number(action, key); }
};

TEST_F(ActionStepTest, AWalkFacesItsWayAndEndsOnItsTarget) {
    const float stride = left->moveSpd() * kStep;
    left->AddStackAction(MOVE, {-5 - 2.5f * stride});
    // The target is 2.5 strides away, so the third step is cut short to end on it and not beyond.
    EXPECT_EQ(StepsUntilEnd(*left, MOVE), 3);
    EXPECT_NEAR(X(left), -5 - 2.5f * stride, kClose);
    EXPECT_FALSE(left->isRightDirection);

    // Queued before the walk but in the same step, the stop still cancels it, so the player stays
    // at 5.
    right->AddStackAction(MOVE_STOP);
    right->AddStackAction(MOVE, {10});
    Steps();
    EXPECT_EQ(X(right), 5);
    EXPECT_TRUE(right->playingActionDic.Empty());
}

TEST_F(ActionStepTest, InTheAirAWalkIsSlowerAndKeepsFacingTheNet) {
    left->AddStackAction(JUMP);
    Steps();
    left->AddStackAction(MOVE, {-20});
    Steps(10);
    // Ten steps in the air carry the player from -5 to -6, a tenth of a unit each.
    EXPECT_NEAR(X(left), -6, kClose);
    EXPECT_TRUE(left->isRightDirection);
}

TEST_F(ActionStepTest, TheCourtHoldsEachPlayerInItsBand) {
    const auto limit = [&](Human& human, float target, float y = 0) {
        // Places the player directly, without an action, so the next step alone has to bring it
        // back into its band.
        human.Owner().SetLocalPosition({target, y});
        Steps();
        return X(&human);
    };
    EXPECT_NEAR(limit(*left, 3), -0.7f, kClose);
    EXPECT_NEAR(limit(*left, -50), -40, kClose);
    EXPECT_NEAR(limit(*right, -3), 0.7f, kClose);
    EXPECT_NEAR(limit(*right, 50), 40, kClose);
    // With the ball in hand the server is kept between -28 and -22. Once the ball has left the
    // hand it may come up to -18 on the floor, and in the air that line no longer holds it.
    GiveServe();
    EXPECT_NEAR(limit(*left, -3), -22, kClose);
    EXPECT_NEAR(limit(*left, -30), -28, kClose);
    mode->isServeHandBall = false;
    EXPECT_NEAR(limit(*left, -3), -18, kClose);
    EXPECT_NEAR(limit(*left, -3, 1), -3, kClose);
}

TEST_F(ActionStepTest, AStanceGoesToThePredictionAndPausesTheWalk) {
    // The offset is added here because a receiver stands that far from the drop, so its body
    // should stop at exactly -8.
    trajectory->SetBallDrop(mode->receivePosY, -8 + left->receiveOffset.x);
    trajectory->SetBallDrop(mode->tossPosY, 7);
    left->AddStackAction(RECEIVE);
    left->AddStackAction(MOVE, {-2});
    right->AddStackAction(TOSS);
    Steps(2);
    EXPECT_TRUE(Param(RECEIVE, Param::Move));
    // The player faces the way it moves during the approach and turns back to the net on arrival.
    EXPECT_FALSE(left->isRightDirection);
    Steps(50);
    EXPECT_NEAR(X(left), -8, kClose);
    EXPECT_NEAR(X(right), 7, kClose);
    EXPECT_FALSE(Param(RECEIVE, Param::Move));
    EXPECT_TRUE(left->isRightDirection);
    EXPECT_FALSE(right->isRightDirection);

    trajectory->SetBallDrop(mode->receivePosY, 3);
    trajectory->SetBallDrop(mode->tossPosY, -3);
    Steps(5);
    EXPECT_NEAR(X(left), -8, kClose) << "the ball falls on the other side";
    EXPECT_NEAR(X(right), 7, kClose);

    left->AddStackAction(RECEIVE_STOP);
    right->AddStackAction(TOSS_STOP);
    Steps(50);
    // The walk to -2 was held back by the stance, not dropped, and goes on once the stance stops.
    EXPECT_NEAR(X(left), -2, kClose);
    EXPECT_TRUE(right->playingActionDic.Empty());
}

TEST_F(ActionStepTest, AStanceAtTheNetStepsBackToItsOwnNetLine) {
    left->SetLocalX(-0.5f);
    left->isRightDirection = false;
    // Asks for a place at -0.3, beyond the player's own net line, so the stance has to settle for
    // -0.7. That correction does not count as moving, and the receive collider is on at once.
    trajectory->SetBallDrop(mode->receivePosY, -0.3f + left->receiveOffset.x);
    left->AddStackAction(RECEIVE);
    Steps();
    EXPECT_NEAR(X(left), -0.7f, kClose);
    EXPECT_TRUE(left->isRightDirection);
    EXPECT_FALSE(Param(RECEIVE, Param::Move));
    EXPECT_TRUE(left->colliderController->receiveCollider->Owner().Active());
}

TEST_F(ActionStepTest, AFollowThroughEndsItsStanceAndLastsItsDelay) {
    right->AddStackAction(RECEIVE);
    right->AddStackAction(RECEIVE_END, {2});
    EXPECT_NEAR(static_cast<float>(StepsUntilEnd(*right, RECEIVE_END)) * kStep, right->receive2Dealy, 2 * kStep);
    // The level 2 follow-through carries the player back from 5 to 8 while it keeps facing the
    // net.
    EXPECT_NEAR(X(right), 8, kClose);
    EXPECT_FALSE(right->isRightDirection);
    EXPECT_TRUE(right->playingActionDic.Empty());

    left->AddStackAction(TOSS);
    left->AddStackAction(TOSS_END);
    EXPECT_NEAR(static_cast<float>(StepsUntilEnd(*left, TOSS_END)) * kStep, left->tossDelay, 2 * kStep);
    EXPECT_TRUE(left->playingActionDic.Empty());

    left->AddStackAction(RECEIVE_END, {0});
    EXPECT_EQ(StepsUntilEnd(*left, RECEIVE_END), 1) << "there is no such level";
}

TEST_F(ActionStepTest, OfTwoMovingActionsTheLaterPlaceWins) {
    trajectory->SetBallDrop(mode->receivePosY, -10);
    trajectory->SetBallDrop(mode->tossPosY, -1);
    left->AddStackAction(IDLE);
    left->AddStackAction(RECEIVE);
    Steps();
    const float before = X(left);
    left->AddStackAction(TOSS);  // It takes the place of IDLE, ahead of RECEIVE.
    Steps();
    // RECEIVE pulls towards -10 and TOSS towards -1. RECEIVE comes later in the order, so its
    // place is the one that stands.
    EXPECT_LT(X(left), before);
}

TEST_F(ActionStepTest, AServeTakesItsForceFromTheCharge) {
    left->serveMinPow = 15;
    left->serveMaxPow = 20;
    GiveServe();
    // Without a charge the force is 0, not the minimum. 25 steps are half a charge, 15 + 0.5 * (20
    // - 15) = 17.5, and 80 steps are more than a full one, so the force stops at 20.
    for (const auto& [chargeSteps, force] : {std::pair(0, 0.0f), {25, 17.5f}, {80, 20.0f}}) {
        // The previous round left the ball live, so it is reset here for the check during the
        // serve to mean anything.
        ball->SetLayer(false);
        if (chargeSteps > 0) left->AddStackAction(SERVE_CHARGE);
        // One step fewer, because the step that starts the serve still adds to the charge.
        Steps(std::max(chargeSteps - 1, 0));
        left->AddStackAction(SERVE);
        Steps(20);
        // A full charge takes 50 steps for a range of 5, so one step is worth 0.1 and the
        // tolerance allows for one.
        EXPECT_NEAR(Param(SERVE, Param::Force), force, 0.11f);
        EXPECT_FALSE(left->IsPlaying(SERVE_CHARGE));
        EXPECT_FALSE(Ball::IsLive(ball->Owner()));
        StepsUntilEnd(*left, SERVE);
        EXPECT_TRUE(Ball::IsLive(ball->Owner()));
    }
}

TEST_F(ActionStepTest, ASlideGoesTheWayThePlayerFacesAndEndsADig) {
    left->isRightDirection = false;
    left->AddStackAction(RECEIVE);
    left->AddStackAction(SLIDING);
    EXPECT_NEAR(static_cast<float>(StepsUntilEnd(*left, SLIDING)) * kStep, 1.16f, 0.05f);
    EXPECT_NEAR(X(left), -5 - 5.7f, 0.3f);
    EXPECT_EQ(left->LocalPosition().y, 0);
    EXPECT_TRUE(left->playingActionDic.Empty());
}

TEST_F(ActionStepTest, ABlockLeavesTheFloorOnlyWithACharge) {
    left->SetLocalX(-0.7f);
    left->AddStackAction(BLOCKING);
    EXPECT_EQ(StepsUntilEnd(*left, BLOCKING), 1);

    left->jmp = 300;
    left->AddStackAction(BLOCKING_CHARGE);
    Steps(9);
    left->AddStackAction(BLOCKING);
    Steps();
    // The height after the first step divided by the step time is the take-off speed. The charge
    // of ten steps, counting the one that starts the block, gives a share of 0.4 between 10 and
    // the player's maximum.
    EXPECT_NEAR(left->LocalPosition().y / kStep, Mix(10.0f, left->blockMaxJumpPow(), 0.4f), 0.17f);
    StepsUntilEnd(*left, BLOCKING);
    EXPECT_EQ(left->LocalPosition().y, 0);

    left->AddStackAction(BLOCKING_CHARGE);
    left->AddStackAction(MOVE, {-5});
    EXPECT_EQ(StepsUntilEnd(*left, BLOCKING_CHARGE), 2) << "it walked away";
}

TEST_F(ActionStepTest, AJumpWaitsItsDelayAndItsLandingEndsTheAttack) {
    left->AddStackAction(JUMP, {0.39f});
    Steps(20);
    EXPECT_FALSE(left->isJumping());
    Steps();
    // The step that ends the delay already moves the player by a whole step at full jump speed.
    EXPECT_FLOAT_EQ(left->LocalPosition().y, left->jumpPow() * kStep);

    left->AddStackAction(JUMP_SPIKE_ATK);
    Steps(20);
    // In the air the attack is still playing after 20 steps, while without a jump it ends sooner
    // than that, as the next test shows.
    EXPECT_TRUE(left->IsPlaying(JUMP_SPIKE_ATK));
    StepsUntilEnd(*left, JUMP);
    EXPECT_TRUE(left->playingActionDic.Empty());
    EXPECT_EQ(left->LocalPosition().y, 0);
}

TEST_F(ActionStepTest, AnAttackWithoutAJumpDoesNotLockThePlayer) {
    for (const eHumanAction attack : {JUMP_PAINT_ATK, JUMP_SPIKE_ATK, JUMP_TOSS}) {
        left->AddStackAction(attack);
        const int steps = StepsUntilEnd(*left, attack);
        EXPECT_GT(steps, 5);
        EXPECT_LT(steps, 20);
    }
}

TEST_F(ActionStepTest, AServersJumpIsAJumpServeUntilItLands) {
    for (const bool landingEndsIt : {true, false}) {
        mode->landingEndsJumpServe = landingEndsIt;
        // Set again for both rounds, since the jump turns the server into the jump server and
        // clears this.
        mode->serveHuman = left;
        left->AddStackAction(JUMP);
        Steps(15);
        EXPECT_FALSE(mode->serveHuman);
        EXPECT_EQ(mode->serveJumpHuman, left);
        EXPECT_TRUE(Param(JUMP, Param::Serve));
        StepsUntilEnd(*left, JUMP);
        EXPECT_EQ(mode->serveJumpHuman == nullptr, landingEndsIt);
    }
}

TEST_F(ActionStepTest, AStatOutsideItsTableCountsAsTheNearestRow) {
    const Table<StatSpeedData>& speeds = DataManagerQD::GetTable<StatSpeedData>();
    // The extreme values also check that finding the row does not overflow: the lowest must give
    // the first row and the highest the last.
    left->spd = std::numeric_limits<int>::min();
    right->spd = std::numeric_limits<int>::max();
    EXPECT_EQ(left->moveSpd(), speeds.At(0).MoveSpd);
    EXPECT_EQ(right->moveSpd(), speeds.At(speeds.Count() - 1).MoveSpd);
}

}  // namespace
}  // namespace InGame
