/*
 * Covers how a player's playing actions turn into a hit collider and how a ball that meets it
 * becomes a reported touch. The first cases set actions directly and ask the collider controller
 * for its choice; the later ones queue requests, throw the ball and read the touches that the mode
 * has recorded. Those touches pile up until a case clears them, and a touch closes the player for
 * a while, so the cases have to let that time run out between throws. The last group repeats the
 * short windows at several frame rates.
 */
#include "match/bare_court_test.h"
#include "match/player/human_collider_controller.h"

namespace InGame {
namespace {

using enum eHumanAction;
using Param = eActionParam;

class HitColliderTest : public BareCourtTest {
protected:
    // The names of the colliders that are on when the left player plays just these, with this one parameter.
    std::string Chosen(std::vector<eHumanAction> actions, Param key = Param::Delay, float value = 0) {
        left->playingActionDic.Clear();
        for (const eHumanAction action : actions) left->playingActionDic.Set(action, ActionParams().Set(key, value));
        // Called directly, so the choice is seen without a step changing the actions first.
        left->colliderController->CheckShowCollider();
        std::string names;
        for (const auto& child : left->colliderController->objParent->Children()) {
            // Names are joined without a separator, so two active colliders would give a string
            // that matches no expectation.
            if (child->Active()) names += child->Name();
        }
        return names;
    }
};

TEST_F(HitColliderTest, TheFirstRuleThatHoldsChoosesTheOneCollider) {
    EXPECT_EQ(Chosen({MOVE}), "");
    EXPECT_EQ(Chosen({RECEIVE, SLIDING}), "slidingCollider");
    EXPECT_EQ(Chosen({RECEIVE, BLOCKING}, Param::AccelerationY, 1), "blockingCollider");
    // A block without AccelerationY above zero does not count, and the choice falls through to the
    // receive.
    EXPECT_EQ(Chosen({RECEIVE, BLOCKING}, Param::AccelerationY, 0), "receiveCollider");
    EXPECT_EQ(Chosen({RECEIVE, TOSS}), "tossCollider");
    EXPECT_EQ(Chosen({JUMP_SPIKE_ATK}), "spikeCollider");
    EXPECT_EQ(Chosen({JUMP_TOSS}), "tossCollider");
    // Delay below zero closes all three attacks, while the default of 0 leaves them open.
    EXPECT_EQ(Chosen({JUMP_SPIKE_ATK, JUMP_PAINT_ATK, JUMP_TOSS}, Param::Delay, -0.01f), "");
    // An underhand serve still waiting for its TouchDelay shows nothing.
    EXPECT_EQ(Chosen({SERVE_UNDER}, Param::TouchDelay, 0.01f), "");
    EXPECT_EQ(Chosen({SERVE_UNDER}), "serveCollider");
    EXPECT_EQ(Chosen({SERVE}), "") << "the ball has left the hand";
    GiveServe();
    EXPECT_EQ(Chosen({SERVE}), "serveCollider");

    // In the air next to the net the floor stances show nothing, and a spike gets the net collider
    // only once this player is the one under control.
    left->Owner().SetLocalPosition({-0.9f, 2});
    EXPECT_EQ(Chosen({RECEIVE, TOSS}), "");
    EXPECT_EQ(Chosen({JUMP_PAINT_ATK}), "spikeNetCollider");
    EXPECT_EQ(Chosen({JUMP_SPIKE_ATK}), "spikeCollider");
    mode->player = left;
    EXPECT_EQ(Chosen({JUMP_SPIKE_ATK}), "spikeNetCollider");
}

TEST_F(HitColliderTest, OnlyASlideMeetsASkillShot) {
    ball->skillStep = eSkillStep::BEGIN;
    EXPECT_EQ(Chosen({RECEIVE, TOSS, BLOCKING, JUMP_SPIKE_ATK, JUMP_TOSS}, Param::AccelerationY, 1), "");
    EXPECT_EQ(Chosen({SLIDING}), "slidingCollider");
}

TEST_F(HitColliderTest, CollidersMirrorWithTheFacingAndKeepTheirLocalPlace) {
    const Object& spike = right->colliderController->spikeCollider->Owner();
    // The right player stands at 5 and faces left, so the collider lies 0.7 nearer the net. The
    // mirroring is not visible in the local position.
    EXPECT_NEAR(spike.Position().x, 4.3f, 1e-4f);
    EXPECT_EQ(spike.LocalPosition(), right->spikeOffset);
}

TEST_F(HitColliderTest, ATouchIsReportedOnceAndClosesThePlayerForASecond) {
    // The expected landing place is put at the player's own x, where the balls below come down.
    trajectory->SetBallDrop(mode->receivePosY, -5);
    left->AddStackAction(RECEIVE);
    const auto touchesAfterDrop = [&](bool isLive) {
        Throw({-5, 2}, {0, -5});
        ball->SetLayer(isLive);
        Steps(15);
        // The total so far, not the touches of this drop alone.
        return mode->touches.size();
    };
    ball->idx = 7;
    EXPECT_EQ(touchesAfterDrop(false), 0U);
    ASSERT_EQ(touchesAfterDrop(true), 1U);
    EXPECT_EQ(mode->touches[0].ballIdx, 7);
    EXPECT_FALSE(mode->touches[0].isHardBlock);
    EXPECT_NEAR(mode->touches[0].point.y, 1.4f, 0.15f) << "the ball's underside";

    // This must not shorten the running closure: the next two drops, 15 steps each, add no touch.
    left->colliderController->SetDelayMini();
    EXPECT_EQ(touchesAfterDrop(true), 1U);
    EXPECT_EQ(touchesAfterDrop(true), 1U);
    // A ball on its dead layer uses up the rest of the closure without touching anybody.
    ball->SetLayer(false);
    Steps(15);
    EXPECT_EQ(touchesAfterDrop(true), 2U);
}

TEST_F(HitColliderTest, ABallOnTheFeetIsNoTouch) {
    Throw({-5, 1}, {0, -5});
    Steps(30);
    EXPECT_TRUE(mode->touches.empty());
}

TEST_F(HitColliderTest, ThePalmsBlockHardAndTheFingertipsSoftly) {
    for (const auto& [height, isHard] : {std::pair(2.2f, true), {2.9f, false}}) {
        mode->touches.clear();
        left->SetLocalX(-0.7f);
        left->AddStackAction(BLOCKING_CHARGE);
        left->AddStackAction(BLOCKING);
        Steps(13);
        // The height counts from where the player is now, in mid-jump, and the ball comes from the
        // other side of the net.
        Throw({0.6f, left->LocalPosition().y + height + 0.05f}, {-60, 0});
        Steps(60);
        ASSERT_EQ(mode->touches.size(), 1U);
        EXPECT_EQ(mode->touches[0].isHardBlock, isHard);
    }
}

// Actions run by the step and colliders are chosen by the frame, so the short windows are what a frame rate can break.
class FrameRateTest : public BareCourtTest, public testing::WithParamInterface<int> {
protected:
    void Run(float seconds) { RunSeconds(seconds, 1.0f / static_cast<float>(GetParam())); }
};

TEST_P(FrameRateTest, BothServesStrikeTheHeldBallBeforeTheyEnd) {
    for (const eHumanAction serve : {SERVE_UNDER, SERVE}) {
        mode->touches.clear();
        ball->SetLayer(false);
        GiveServe();
        left->AddStackAction(serve);
        // The strike has to fall between 0.45 and 0.62 seconds after the request, with the serve
        // still playing.
        Run(0.45f);
        EXPECT_TRUE(mode->touches.empty());
        Run(0.17f);
        EXPECT_EQ(mode->touches.size(), 1U) << NameOf(serve);
        EXPECT_TRUE(left->IsPlaying(serve));
        // Long enough for the second's closure after the touch to end before the next serve.
        Run(1.2f);
    }
}

TEST_P(FrameRateTest, ASpikeMeetsAFastBallWithinItsWindowOnly) {
    // The late ball is thrown 0.06 seconds after the spike's delay has run out, and must pass.
    for (const auto& [lateness, touches] : {std::pair(0.0f, 1U), {left->jumpSpikeAtkDelay + 0.06f, 0U}}) {
        mode->touches.clear();
        left->AddStackAction(JUMP);
        Run(0.26f);
        left->AddStackAction(JUMP_SPIKE_ATK);
        Run(lateness);
        // 5.2 units at speed 80 take 0.065 seconds, about two frames at 30 a second.
        Throw(left->colliderController->spikeCollider->Owner().Position() + Vec2{5.2f, 0}, {-80, 0});
        Run(1.5f);
        EXPECT_EQ(mode->touches.size(), touches);
    }
}

TEST_P(FrameRateTest, AJumpTakesAsLongAndAWalkGoesAsFar) {
    left->AddStackAction(JUMP);
    right->AddStackAction(MOVE, {40});
    // Rising takes jumpPow / gravity and falling as long again.
    const float airTime = 2 * left->jumpPow() / left->gravity();
    Run(airTime - 0.04f);
    EXPECT_TRUE(left->isJumping());
    // Distance over speed gives the seconds walked, to be compared with the time that has run.
    EXPECT_NEAR((right->LocalPosition().x - 5) / right->moveSpd(), airTime - 0.04f, 0.04f);
    Run(0.16f);
    EXPECT_FALSE(left->IsPlaying(JUMP));
}

INSTANTIATE_TEST_SUITE_P(Player, FrameRateTest, testing::Values(30, 60, 144));

}  // namespace
}  // namespace InGame
