/*
 * Runs a small volleyball court step by step and checks motion, contacts and overlap queries
 * against numbers worked out by hand. The fixture builds the court anew for each test, with a
 * ball, a floor, a net and a player whose hand is a trigger. Probes on the objects write down each
 * event in order, and Take hands over the list and empties it, so a check sees only what happened
 * since the last one. A callback on the probe lets tests change the scene in the middle of a step.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/frame_clock.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kStep = FrameClock::kStepSeconds;
// Half of the ball's scale of 0.512.
constexpr float kBallRadius = 0.256f;

class Probe final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Owner().Name()); }
    // Does not run onContact, so a callback that moves the ball is not started again when it
    // leaves.
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        last = collision;
        Note("hit " + collision.other->Owner().Name());
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    Collision last;
    Callback onContact;

private:
    void Note(std::string what) {
        // Noted before the callback runs, as that may hide or destroy the objects involved.
        heard.push_back(std::move(what));
        RunIfSet(onContact);
    }

    std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
protected:
    // Each frame lasts exactly one physics step, so frames and steps can be counted as one.
    void Steps(int count) { RunFrames(count, kStep); }
    void Launch(Vec2 position, Vec2 velocity) {
        ball->Teleport(position);
        ball->SetVelocity(velocity);
    }

    // The floor's top lies at height 0, as its centre is at -1 and it is 2 high. The net stands
    // from 0 to 3.3 at x = 0. The hand's centre is at (-5 + 0.7, 2.4) = (-4.3, 2.4). This member
    // must stay first, as the ones below are looked up in it.
    Ref<Object> court = Build(R"(
        <object>
          <PhysicsRules gravity="0,-30" ignore="Ghost/Net"/>
          <object name="Floor" pos="0,-1"><BoxCollider size="200,2"/></object>
          <object name="Net" layer="Net" pos="0,1.65"><BoxCollider size="0.05,3.3"/></object>
          <object name="Ball" layer="Ball" pos="-10,20" scale="0.512"><Body/><CircleCollider bounce="0.5"/></object>
          <object name="Player" pos="-5,0">
            <Body kinematic="true"/>
            <object name="Hand" pos="0.7,2.4"><CircleCollider trigger="true" radius="0.444"/></object>
          </object>
        </object>)");
    Ref<Body> ball = court->Find("Ball")->Get<Body>();
    Ref<Probe> probe = ball->Owner().Add<Probe>();
    Ref<Object> player = court->Find("Player");
    Ref<Object> hand = player->Find("Hand");
};

TEST_F(PhysicsTest, SpinningFlightEndsEachStepOnItsParabola) {
    for (const float spin : {0.0f, 2000.0f, -18000.0f}) {
        Vec2 position{-20, 100};
        Vec2 velocity{30, 12};
        Launch(position, velocity);
        ball->SetAngularVelocity(spin);
        // The velocity turned by 90 degrees and scaled by the spin: for a spin of 2000 the factor
        // is 0.2, so (30, 12) gives (-2.4, 6).
        const auto lift = [spin](Vec2 v) { return Vec2{-v.y, v.x} * (0.0001f * spin); };
        for (int step = 0; step < 100; ++step) {
            ball->AddImpulse(lift(ball->Velocity()) * kStep);
            Steps(1);
            // Taken from the velocity before the step, as the impulse was; the position must also
            // be advanced before the velocity changes.
            const Vec2 acceleration = lift(velocity) + ball->Gravity();
            position += velocity * kStep + acceleration * (kStep * kStep / 2);
            velocity += acceleration * kStep;
        }
        EXPECT_LT(Distance(ball->Position(), position), 0.002f) << spin;
        EXPECT_NEAR(ball->AngularVelocity(), spin, 0.1f);
    }
}

TEST_F(PhysicsTest, BouncesReportOnceEachAndTheBallComesToRest) {
    Launch({-10, 4}, {});
    const Ref<Probe> floor = court->Find("Floor")->Add<Probe>();
    // The ball falls 4 - 0.256 = 3.744 under a gravity of 30, which takes 0.5 seconds or 25 steps
    // and ends at a speed of 15. The bounce of 0.5 leaves 7.5, and gravity has brought that to
    // about 7 by step 26.
    Steps(26);
    EXPECT_THAT(floor->Take(), ElementsAre("hit Ball"));
    EXPECT_NEAR(ball->Velocity().y, 7, 0.7f) << "listeners run after the rebound";
    EXPECT_LT(Distance(probe->last.point, {-10, 0}), 0.02f);
    // Each side gets the normal from its own point of view, so the two are opposite.
    EXPECT_EQ(probe->last.normal, Vec2(0, 1));
    EXPECT_EQ(floor->last.normal, Vec2(0, -1));
    EXPECT_NEAR(probe->last.relativeVelocity.y, 15, 0.3f);

    Steps(150);
    // Drops the reports of the smaller bounces, so that the next check covers only the time at
    // rest.
    floor->Take();
    Steps(50);
    EXPECT_THAT(floor->Take(), IsEmpty());
    EXPECT_NEAR(ball->Position().y, kBallRadius, 0.02f);
    EXPECT_EQ(ball->Velocity(), Vec2(0));

    // Being placed must wake the resting ball.
    ball->Teleport({-10, 4});
    Steps(26);
    EXPECT_THAT(floor->Take(), ElementsAre("hit Ball")) << "a ball that slept falls again";
}

TEST_F(PhysicsTest, FastBallPassesNeitherWallNorTriggerUnreported) {
    // Without gravity the ball flies level, and its height above the hand stays as chosen.
    ball->gravityScale = 0;
    // The radii add up to 0.444 + 0.256 = 0.7 and the ball passes 0.689 above the hand's centre,
    // so they barely overlap. Many starts are tried, as the outcome must not depend on where a
    // step happens to end.
    for (float start = -9; start < -7.8f; start += 0.05f) {
        // It clips the hand along a chord of 0.25, and moves 1.2 a step, 0.3 a sub-step: the starts between
        // them leave the hand between two sub-steps' ends.
        Launch({start, 2.4f + 0.689f}, {60, 0});
        Steps(10);
        EXPECT_THAT(probe->Take(), ElementsAre("enter Hand", "exit Hand", "hit Net")) << start;
        EXPECT_LT(ball->Position().x, 0);
    }
}

TEST_F(PhysicsTest, ABallHitInPassingGoesOnFromTheContactAndMissesWhatLayBeyond) {
    ball->gravityScale = 0;
    // Puts the hand at x = -0.3, close before the net: the ball's step of 1.2 from -1.2 would take
    // it through the hand and into the net.
    player->SetPosition({-1, 0});
    Vec2 incoming{};
    probe->onContact = [&] {
        incoming = ball->Velocity();
        // The callback runs with the ball at the place of contact, where the distance of the
        // centres equals the sum of the radii, and not at the end of the step.
        EXPECT_NEAR(Distance(ball->Position(), hand->Position()), 0.444f + kBallRadius, 0.001f);
        ball->SetVelocity({-10, 10});
    };
    Launch({-1.2f, 2.4f}, {60, 0});
    Steps(5);
    // No net is reported, as the rest of the step follows the new velocity, away from it.
    EXPECT_THAT(probe->Take(), ElementsAre("enter Hand", "exit Hand"));
    EXPECT_EQ(incoming, Vec2(60, 0));
}

TEST_F(PhysicsTest, MovedBallReportsItsWholeWayButAPlacedOneDoesNot) {
    ball->SetKinematic(true);
    Launch({-8, 2.4f}, {});
    // Both moves belong to the same step and are followed in turn: across through hand and net,
    // then down through the floor.
    ball->MoveTo({8, 2.4f});
    ball->MoveTo({8, -5});
    Steps(1);
    // The ball leaves the hand before it meets the net, yet the exit comes last, after all that
    // was entered in the step.
    EXPECT_THAT(probe->Take(), ElementsAre("enter Hand", "hit Net", "hit Floor", "exit Hand"));
    EXPECT_LT(Distance(probe->last.point, {8, 0}), 0.001f);
    EXPECT_EQ(ball->Position(), Vec2(8, -5));

    ball->MoveTo({8, 2.4f});
    // Setting the position drops the waiting move, so nothing on either way is reported.
    ball->Owner().SetPosition({-8, 2.4f});
    Steps(1);
    EXPECT_THAT(probe->Take(), IsEmpty());
}

TEST_F(PhysicsTest, MovedBallReleasedAtTheNetStaysOnItsSideAndHitsItOnce) {
    ball->SetKinematic(true);
    // Releases the ball in the middle of its move; what is left of the way to x = 1 must not be
    // carried out.
    probe->onContact = [&] {
        ball->SetKinematic(false);
        ball->SetVelocity({-1, 0});
    };
    Launch({-1, 3}, {});
    ball->MoveTo({1, 3});
    Steps(10);
    EXPECT_THAT(probe->Take(), ElementsAre("hit Net"));
    // Contact comes at x = -0.025 - 0.256 = -0.281, and from there the ball drifts away from the
    // net.
    EXPECT_LT(ball->Position().x, -kBallRadius);
}

TEST_F(PhysicsTest, SwitchingOnOrChangingLayerEntersAnewAndReachesTheBodysObject) {
    ball->SetKinematic(true);
    Launch(hand->Position(), {});
    // The trigger belongs to the child Hand, but the probe sits on the player, who has the body.
    const Ref<Probe> body = player->Add<Probe>();
    hand->SetActive(false);
    Steps(2);
    EXPECT_THAT(body->Take(), IsEmpty());

    hand->SetActive(true);
    Steps(3);
    EXPECT_THAT(body->Take(), ElementsAre("enter Ball"));

    // Off and on again between two steps: the ball has not moved, but the old touch must end and a
    // new one begin.
    hand->SetActive(false);
    hand->SetActive(true);
    Steps(3);
    EXPECT_THAT(body->Take(), ElementsAre("exit Ball", "enter Ball"));

    // A new layer may change what collides, so the touch is ended and begun anew in the same way.
    ball->Owner().SetLayer("Spent");
    Steps(3);
    EXPECT_THAT(body->Take(), ElementsAre("exit Ball", "enter Ball"));
}

// Touches at rest are not measured again while nothing moves, so either side placed away must end one.
TEST_F(PhysicsTest, ATouchAtRestEndsWhenEitherSideIsPlacedAway) {
    ball->SetKinematic(true);
    for (const char* placed : {"Ball", "Player"}) {
        Launch(hand->Position(), {});
        // Forces a fresh entry in each round.
        hand->SetActive(false);
        hand->SetActive(true);
        Steps(5);
        EXPECT_THAT(probe->Take(), ElementsAre("enter Hand")) << placed;

        Object& moved = *court->Find(placed);
        // 2 is more than the 0.7 at which ball and hand touch.
        moved.SetPosition(moved.Position() + Vec2{0, 2});
        Steps(1);
        EXPECT_THAT(probe->Take(), ElementsAre("exit Hand")) << placed;
        player->SetPosition({-5, 0});
    }
}

// The court's rules name the pair Ghost and Net. At a speed of 20 the ball covers 2 in five steps,
// enough to get from -1 to beyond the net.
TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    ball->Owner().SetLayer("Ghost");
    Launch({-1, 2}, {20, 0});
    Steps(5);
    EXPECT_THAT(probe->Take(), IsEmpty());
    EXPECT_GT(ball->Position().x, 0);
}

TEST_F(PhysicsTest, CollidersFollowScaleAndMirroring) {
    const Ref<Collider> slide =
        Build(R"(<object pos="1,0"><CapsuleCollider trigger="true" offset="0.5,0.5" size="2,0.5"/></object>)", player)
            ->Get<Collider>();
    // Mirrored and doubled, the capsule's centre lies at x = -5 - 2 * (1 + 0.5) = -8 and y = 2 *
    // 0.5 = 1. Its size becomes 4 by 1, so it spans -10 to -6 across and 0.5 to 1.5 in height.
    player->SetTurn({0, 180});
    player->SetScale({2, 2});
    EXPECT_LT(Distance(slide->ClosestPoint({-20, 1}), {-10, 1}), 1e-4f);
    EXPECT_LT(Distance(slide->ClosestPoint({-8, 9}), {-8, 1.5f}), 1e-4f);
    // A point inside the shape is its own closest point.
    EXPECT_EQ(slide->ClosestPoint({-8, 1.2f}), Vec2(-8, 1.2f));

    // The ball reaches from -0.006 to 0.506, so it just touches both the floor at 0 and the
    // capsule at 0.5.
    ball->Teleport({-8, 0.25f});
    EXPECT_THAT(Service<Physics>().Overlapping(*ball->Get<Collider>()),
                ElementsAre(court->Find("Floor")->Get<Collider>().Get(), slide.Get()));

    const Ref<Probe> body = player->Add<Probe>();
    // Lowers the capsule's underside to 0.5 - 0.6 = -0.1, just into the floor.
    player->SetPosition({-30, -0.6f});
    Steps(2);
    EXPECT_THAT(body->Take(), ElementsAre("enter Floor"));
}

// A collider's shape is kept while nothing that shapes it changes, which its own fields do as well as its object.
TEST_F(PhysicsTest, AShapeFollowsItsSizeAndOffsetAsWellAsItsObject) {
    CircleCollider& circle = *hand->Get<CircleCollider>();
    // Asks from a point 10 to the right, so the result is how far the circle extends from the hand
    // on that side.
    const auto reach = [&] { return circle.ClosestPoint(hand->Position() + Vec2{10, 0}).x - hand->Position().x; };
    EXPECT_NEAR(reach(), 0.444f, 1e-5f);
    circle.radius = 1;
    EXPECT_NEAR(reach(), 1, 1e-5f);
    circle.offset = {0.5f, 0};
    EXPECT_NEAR(reach(), 1.5f, 1e-5f);
    // The player's scale doubles both radius and offset: 2 * (1 + 0.5) = 3.
    player->SetScale({2, 2});
    EXPECT_NEAR(reach(), 3, 1e-5f);

    BoxCollider& floor = *court->Find("Floor")->Get<BoxCollider>();
    const Ref<Collider> ballCollider = ball->Get<Collider>();
    ball->Teleport({20, 1.2f});
    EXPECT_THAT(Service<Physics>().Overlapping(*ballCollider), IsEmpty());
    // The centre stays at -1, so a height of 4 raises the top from 0 to 1, above the ball's lowest
    // point at 1.2 - 0.256 = 0.944.
    floor.size = {200, 4};
    EXPECT_THAT(Service<Physics>().Overlapping(*ballCollider), ElementsAre(&floor));
}

TEST_F(PhysicsTest, ListenersMayHideOrDestroyWhatTouched) {
    // Removes both sides of the touch while it is being reported. The rest of the move, which
    // would reach the net, must be given up, and no exit follows.
    probe->onContact = [&] {
        ball->Owner().SetActive(false);
        hand->Destroy();
    };
    ball->SetKinematic(true);
    Launch({-8, 2.4f}, {1, 0});
    ball->MoveTo({8, 2.4f});
    Steps(2);
    EXPECT_THAT(probe->Take(), ElementsAre("enter Hand"));
    EXPECT_EQ(ball->Velocity(), Vec2(0));
}

}  // namespace
