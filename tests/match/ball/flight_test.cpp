/*
 * Compares the predictor's arc with the flight of the real ball, and checks the states in which
 * the ball does not fly freely. The predictor runs first and fills a table of drops by height; the
 * ball is then stepped through the physics until it falls through that height. The numbers in the
 * smaller tests follow from the gravity of 18 and the step of 0.02 seconds that the bare court
 * sets.
 */
#include "app/time.h"
#include "data/data_manager.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/sprite_view.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/bare_court_test.h"
#include "match/player/human_animation.h"

namespace InGame {
namespace {

class BallFlightTest : public BareCourtTest {
protected:
    // Lets the real ball fly until it falls through the height.
    BallDrop RealDrop(float height) {
        // Gives up after as many steps as the predictor has dots; a ball that has not come down by
        // then yields an empty drop.
        for (int step = 0; step < trajectory->dotsNumber; ++step) {
            const Vec2 from = ball->rb->Position();
            Steps();
            const Vec2 to = ball->rb->Position();
            // Starting at or above the height and ending below it means falling, so the way up is
            // not counted. The x is interpolated within the step, while the time is that of its
            // end.
            if (from.y >= height && to.y < height)
                return {Mix(from.x, to.x, InverseLerp(from.y, to.y, height)), Time::time()};
        }
        return {};
    }

    void Predict(bool isShow = false, float aimHeight = 0, bool isRevers = false) {
        // Without spin this arc peaks at height 6 after two thirds of a second. It passes height 5
        // at x -8.33 on the way up, after a third of a second, and at x -5 on the way down, after
        // one second.
        trajectory->UpdateDots({-10, 2}, {5, 12}, 0, *ball->rb, isShow, aimHeight, isRevers);
    }

    long VisibleDots() const {
        // A dot is out of sight when it is stopped or when it is fully transparent, so both are
        // asked.
        return std::ranges::count_if(trajectory->dotsList,
                                     [](SpriteView* dot) { return dot->Running() && dot->color.a > 0; });
    }
};

TEST_F(BallFlightTest, EveryShippedHitFallsWhereAndWhenItWasPredicted) {
    std::vector<eBallPhysicsDataKey> keys;
    for (const BallPhysicsData& row : DataManagerQD::GetTable<BallPhysicsData>()) {
        // Several rows may share an action type, and their group is tested once.
        if (std::ranges::find(keys, row.ActionType) == keys.end()) keys.push_back(row.ActionType);
    }
    ASSERT_FALSE(keys.empty());

    float worst = 0;
    for (const eBallPhysicsDataKey key : keys) {
        // A start on either side of the net; its sign also tells CalcVelocity which team is
        // hitting.
        for (const Vec2 start : {Vec2{-24, 2.5f}, Vec2{2, 6.5f}}) {
            const BallLaunch launch = DataManager::Instance().GetBallPhysicsInfoGroup(key).CalcVelocity(
                0.7f, start, {0.2f, 0.3f}, 18, 300, start.x < 0);
            Throw(start, launch.velocity, launch.angularVelocity);
            trajectory->UpdateDots(*ball);
            const BallDrop predicted = trajectory->GetBallDrop(mode->receivePosY);
            const BallDrop real = RealDrop(mode->receivePosY);
            // An empty prediction would have time 0, so this rules out a comparison without a
            // crossing.
            EXPECT_GT(predicted.time, 0) << NameOf(key);
            EXPECT_NEAR(predicted.x, real.x, 0.25f) << NameOf(key);
            EXPECT_NEAR(predicted.time, real.time, 3 * kStep) << NameOf(key);
            worst = std::max(worst, std::abs(predicted.x - real.x));
        }
    }
    RecordProperty("worstMiss", PrintValue(worst));
}

TEST_F(BallFlightTest, BackspinCarriesTheBallAndTopspinDropsIt) {
    const auto reach = [&](float spin) {
        Throw({0, 3}, {20, 6}, spin);
        return RealDrop(1).x;
    };
    // From height 3 with an upward speed of 6, the ball falls through height 1 after about 0.91
    // seconds, and 20 times that is 18.2.
    EXPECT_NEAR(reach(0), 18.2f, 0.05f);
    EXPECT_GT(reach(2000), 20);
    EXPECT_LT(reach(-2000), 17);
}

TEST_F(BallFlightTest, OnlyFallingCrossingsOfRegisteredHeightsAreKnown) {
    Predict();
    // The question itself registers the height, so the next prediction fills it in.
    EXPECT_EQ(trajectory->GetBallDrop(5), BallDrop()) << "asked for the first time";
    trajectory->SetBallDrop(7, 3);
    Predict();
    EXPECT_NEAR(trajectory->GetBallDrop(5).x, -5, 0.01f);
    EXPECT_NEAR(trajectory->GetBallDrop(5).time, Time::time() + 1 - kStep, 0.002f);
    // The arc ends at 6, so the 3 entered by hand is cleared, not kept.
    EXPECT_EQ(trajectory->GetBallDrop(7), BallDrop()) << "above the arc";

    // From here on predictions must leave the table alone, although Predict() would put -5 at this
    // height.
    ball->skillStep = eSkillStep::BEGIN;
    trajectory->SetBallDrop(5, 9);
    Predict();
    EXPECT_EQ(trajectory->GetBallDrop(5).x, 9) << "a skill shot's own table stays";
}

TEST_F(BallFlightTest, AShownPredictionLightsItsArcAndAimUntilAHiddenOne) {
    const Ref<ParticleEmitter> aimEffect = trajectory->aim->GetInChildren<ParticleEmitter>();
    Predict(true, 5);
    Steps();
    EXPECT_EQ(VisibleDots(), 74);
    EXPECT_TRUE(aimEffect->IsPlaying());
    EXPECT_NEAR(trajectory->aim->Position().x, -5, 0.01f);

    // A call without the later arguments is a hidden prediction, and it clears what the shown one
    // lit.
    trajectory->UpdateDots({0, 1}, {}, 0, *ball->rb);
    Steps();
    EXPECT_EQ(VisibleDots(), 0);
    EXPECT_FALSE(aimEffect->IsPlaying());

    // The reversed search takes the crossing on the way up.
    Predict(false, 5, true);
    EXPECT_NEAR(trajectory->aim->Position().x, -8.33f, 0.01f);
    // The arc does not reach 50, so the aim falls back to its highest point.
    Predict(false, 50);
    EXPECT_NEAR(trajectory->aim->Position().y, 6, 0.01f) << "the top of the arc";
}

TEST_F(BallFlightTest, TheBallRidesOnTheServersHandUntilItIsLetGo) {
    // The speed and the spin are there to be lost: a ball in the hand must have neither of its
    // own.
    Throw({0, 5}, {9, 9}, 500);
    ball->SetScripted(true);
    GiveServe();
    left->AddStackAction(eHumanAction::MOVE, {-26});
    Steps(60);
    EXPECT_LT(Distance(ball->rb->Position(), *left->animation->anim->BonePosition("ball")), 0.05f);
    EXPECT_NEAR(ball->rb->Position().x, -26, 1);
    EXPECT_EQ(ball->rb->AngularVelocity(), 0);

    mode->isServeHandBall = false;
    Steps(5);
    // Five steps make a tenth of a second, and 18 times that is 1.8: the ball drops from rest, and
    // the scripted state set above no longer holds it.
    EXPECT_NEAR(ball->rb->Velocity().y, -1.8f, 0.01f);
}

TEST_F(BallFlightTest, AScriptedBallFeelsNoForces) {
    // Gravity and this much spin would both change the velocity, so the exact comparison shows
    // that neither acts.
    Throw({0, 5}, {1, 0}, 5000);
    ball->SetScripted(true);
    Steps(10);
    EXPECT_EQ(ball->rb->Velocity(), Vec2(1, 0));
}

TEST_F(BallFlightTest, ADugBallIsUpUntilItStopsRising) {
    Throw({0, 1}, {0, 9});
    ball->isUpBall = true;
    // A speed of 9 against a gravity of 18 lasts half a second, or 25 steps: after 24 the ball
    // still rises, after 27 it falls.
    Steps(24);
    EXPECT_TRUE(ball->isUpBall);
    Steps(3);
    EXPECT_FALSE(ball->isUpBall);
}

}  // namespace
}  // namespace InGame
