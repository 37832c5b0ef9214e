// The simulations integrate in the same order as the player's own steps, so that they agree to the last bit.
#include "ai/ai_context.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"

namespace InGame {
namespace {

// The first step of a standing jump for which `isGoal(height, rise)` holds.
template <class Test>
JumpPoint SimulateJump(const Human& human, float length, float timeStamp, Test isGoal) {
    const float gravity = human.gravity();
    float speed = human.jumpPow();
    for (JumpPoint point; point.time <= length; point.time += timeStamp) {
        const float rise = speed * timeStamp;
        point.height += rise;
        if (isGoal(point.height, rise)) return point;
        speed -= gravity * timeStamp;
    }
    return {};
}

// From the feet to the fingertips of a sliding player.
float SlidingReach(const Human& human) {
    const CapsuleCollider& collider = *human.colliderController->slidingCollider.As<CapsuleCollider>();
    return collider.offset.x + collider.Owner().LocalPosition().x + collider.size.x / 2;
}

}  // namespace

JumpPoint AI_Context::GetHumanJump(const Human& human) {
    const auto [entry, isNew] = _humanJumps.try_emplace(&human);
    if (isNew) entry->second = CalcJumpMaxProperties(human);
    return entry->second;
}

JumpPoint AI_Context::CalcJumpMaxProperties(const Human& human, float length, float timeStamp) {
    return SimulateJump(human, length, timeStamp, [](float /*height*/, float rise) { return rise <= 0; });
}

JumpPoint AI_Context::CalcJumpSpecifyProperties(const Human& human, float specify, float length, float timeStamp) {
    return SimulateJump(human, length, timeStamp, [=](float height, float /*rise*/) { return height >= specify; });
}

float AI_Context::CalcSlidingArrivalTime(const Human& human, float dest, float length, float timeStamp) {
    const float facing = human.isRightDirection ? 1 : -1;
    const float reach = SlidingReach(human);
    const float gravity = human.gravity();
    Vec2 position = human.Owner().Position();
    Vec2 speed{human.slidingMoveSpd, human.slidingJumpPow};
    Vec2 step{};
    // Counted in floats: whole steps could end one step apart and move where the AI expects a slide to stop.
    for (float time = 0; time <= length; time += timeStamp) {  // NOLINT(clang-analyzer-security.FloatLoopCounter)
        if (time == 0 || position.y > 0) {
            step = {facing * speed.x * timeStamp, speed.y * timeStamp};
            speed.y -= gravity * timeStamp;
        } else if (speed.x > 0) {
            speed.x -= human.slidingFriction * timeStamp;
            step = {facing * speed.x * timeStamp, -position.y};
        }
        position += step;
        if (facing * position.x + reach >= facing * dest) return time + kAtOnce;
    }
    return 0;
}

}  // namespace InGame
