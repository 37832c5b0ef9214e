/*
 * Settles in each step how the ball moves: held on the server's hand, driven by a script, or in
 * free flight bent by its spin. The hand takes precedence over a script, and the script over free
 * flight. The body is kinematic in the first two modes and not in the third.
 */
#include "match/ball/ball.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail.h"
#include "engine/render/presentation.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/game_template.h"
#include "match/player/human.h"
#include "match/player/human_animation.h"
#include "match/player/serve_state.h"
#include "match/view/ball_y_mover.h"

namespace InGame {

REGISTER_COMPONENT(Ball);

namespace {

constexpr std::string_view kBallTag = "Ball";
constexpr const char* kLiveLayer = "Ball";
constexpr const char* kDeadLayer = "Ball_ColEnd";
constexpr std::string_view kHandBone = "ball";

void ClearTrailsUnder(Object& root) {
    root.Walk(Search::All, [](Object& object) {
        for (const auto& component : object.Components()) {
            if (auto* trail = dynamic_cast<Trail*>(component.get())) trail->Clear();
        }
        return true;
    });
}

}  // namespace

// Both must match, because a dead ball changes its layer but keeps its tag.
bool Ball::IsLive(const Object& object) { return object.Tag() == kBallTag && object.Layer() == kLiveLayer; }

void Ball::SetLayer(bool isBall) { Owner().SetLayer(isBall ? kLiveLayer : kDeadLayer); }

void Ball::SetScripted(bool value) {
    isScripted = value;
    rb->SetKinematic(value);
}

int Ball::Order() const { return kBallOrder; }

void Ball::OnCreate() {
    rb = Get<Body>();
    // Brings the collider to `radius`: one of 0.5 with a radius of 0.256 gets a scale of 0.512.
    Owner().SetScale(Vec2(radius / Get<CircleCollider>()->radius));
}

void Ball::OnStep() {
    GameTemplate* game = GameManager::Instance().game();
    if (!game) return;
    // The rise is over at the top of the arc, where the vertical speed is no longer positive.
    if (isUpBall && rb->Velocity().y <= 0) isUpBall = false;

    const std::optional<Vec2> hand = HandPosition(game->Serving());
    if (hand) {
        StayAt(*hand);
    } else if (!isScripted) {
        Fly();
    }
    if (ballYMover) ballYMover->FixedTick(Time::fixedDeltaTime());
    // Trails gather nothing where nobody watches.
    if (hand && Service<Presentation>().IsSeen()) ClearTrails();
}

std::optional<Vec2> Ball::HandPosition(const ServeState* serving) {
    if (!serving || !serving->isServeHandBall || !serving->serveHuman) return std::nullopt;
    return serving->serveHuman->animation->anim->BonePosition(kHandBone);
}

void Ball::StayAt(Vec2 hand) {
    // A ball that is only now taken in hand must not be drawn crossing the court to get there.
    if (isScripted || !rb->IsKinematic()) rb->Teleport(hand);
    // Cleared so that the ball flies freely once it leaves the hand, and does not return to the
    // script.
    isScripted = false;
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    // Kinematic, so that gravity does not pull the ball off the hand between steps.
    rb->SetKinematic(true);
    Owner().SetPosition(hand);
}

void Ball::Fly() {
    rb->SetKinematic(false);
    // One step's share of the bend: at speed 10 and spin 3000 the acceleration is 0.0001 * 3000 *
    // 10 = 3, and a step of 0.02 passes on 0.06.
    rb->AddImpulse(SpinAcceleration(rb->Velocity(), rb->AngularVelocity()) * Time::fixedDeltaTime());
}

void Ball::ClearTrails() {
    ClearTrailsUnder(Owner());
    // The mover's target may lie outside the ball's own tree. One inside it has just been cleared.
    if (ballYMover && !ballYMover->target->IsWithin(Owner())) ClearTrailsUnder(*ballYMover->target);
}

void Ball::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("magnusCoefficient", magnusCoefficient);
    field("idx", idx);
    // A ball may have no mover, which is why each use tests for one.
    field.Optional("ballYMover", ballYMover);
}

}  // namespace InGame
