/*
 * Tells the running game when the ball meets the floor or the net. In a versus mode a floor
 * contact is held back briefly and dropped if the ball has been dug by then; other modes hear of
 * it at once. A bounce sound follows the floor report and has a pause of its own.
 */
#include "match/rally/sensors.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/game_template_vs_mode.h"

namespace InGame {

REGISTER_COMPONENT(CourtChecker);
REGISTER_COMPONENT(NetChecker);

namespace {

constexpr float kLandingDelay = 0.0001f;
constexpr size_t kMaxOverlaps = 5;
constexpr std::string_view kHumanLayer = "Human";
constexpr float kAudibleRebound = 1.5f;
constexpr float kBouncePause = 0.25f;

bool OverlapsHuman(const Collider& ballCollider) {
    std::vector<Collider*> overlaps = Service<Physics>().Overlapping(ballCollider);
    // Only the first five overlaps are looked at, so a player further down the list goes
    // unnoticed.
    if (overlaps.size() > kMaxOverlaps) overlaps.resize(kMaxOverlaps);
    return std::ranges::any_of(overlaps, [](const Collider* other) { return other->Owner().Layer() == kHumanLayer; });
}

}  // namespace

void CourtChecker::OnCollisionEnter(const Collision& collision) {
    const Ref<GameTemplate_VsMode> rally = GameManager::Instance().game_VsMode();
    if (!rally) return OnCourt(collision);
    // A ball already dug makes neither a report nor a bounce sound.
    if (rally->ball().isUpBall) return;

    // A dig in the same step still saves the ball.
    Tween::After(this, kLandingDelay, [this, rally, collision] {
        // Both are tested again because the mode may have gone and a dig may have set `isUpBall`
        // during the delay.
        if (rally && !rally->ball().isUpBall) OnCourt(collision);
    });
}

void CourtChecker::OnCourt(const Collision& collision) {
    const Collider* collider = collision.other;
    if (!collider) return;

    GameTemplate* mode = GameManager::Instance().game();
    if (mode && Ball::IsLive(collider->Owner())) {
        // During a skill shot the overlap is reported as false and the physics query is not made.
        const bool isHumanOverlap = mode->ball().skillStep == eSkillStep::Max && OverlapsHuman(*collider);
        mode->OnCollisionBall_Court({collider->Get<Ball>()->idx, isHumanOverlap, collision.point});
    }
    PlayBounce(*collider);
}

void CourtChecker::PlayBounce(const Collider& collider) {
    const std::string& tag = collider.Owner().Tag();
    if (!isBounceAble || (tag != "Ball" && tag != "Ball_ColEnd")) return;
    const Body* body = collider.AttachedBody();
    // The speed is measured upwards: a ball leaving the floor at 1.5 or less, or still falling,
    // stays silent.
    if (!body || body->Velocity().y <= kAudibleRebound) return;

    SoundManager::Instance().PlaySFX("bounce");
    // Closed for a quarter of a second, so that quick small bounces do not repeat the sound.
    isBounceAble = false;
    Tween::After(this, kBouncePause, [this] { isBounceAble = true; });
}

void NetChecker::OnCollisionEnter(const Collision& collision) {
    GameTemplate* mode = GameManager::Instance().game();
    if (mode && Ball::IsLive(collision.other->Owner())) mode->OnCollisionBall_Wall();
}

}  // namespace InGame
