/*
 * Keeps the ball's depth as a blend between a start lane and a destination. SetProperty begins a
 * drift, FixedTick advances it and places the target, and OnLateFrame places the target again for
 * the drawn frame. They all share yCur as the present depth.
 */
#include "match/view/ball_y_mover.h"

#include "engine/render/presentation.h"
#include "engine/render/sprite_view.h"
#include "match/ball/ball.h"
#include "match/view/drawn_place.h"

namespace InGame {

REGISTER_COMPONENT(BallYMover);

namespace {

constexpr float kEndTimeWithoutLanding = 0.54f;
constexpr float kEndTimeMargin = 0.04f;

}  // namespace

void BallYMover::Fields(FieldVisitor& field) {
    field("ball", ball);
    field("target", target);
    field.Optional("spriteRenderer", spriteRenderer);
    field("yMin", yMin);
    field("yMax", yMax);
}

void BallYMover::SetProperty(float startTime, float endTime, float yDest) {
    _startTime = startTime;
    _endTime = endTime == 0 ? kEndTimeWithoutLanding : endTime + kEndTimeMargin;
    // Must be read before _yDest and _alpha change, or the ball would jump. Halfway from lane 0 to
    // lane 2, the new drift starts at 1.
    _yStart = yCur();
    _yDest = yDest == 0 ? SharedRandom().Range(yMin, yMax) : yDest;
    _alpha = 0;
    _time = 0;
}

// Keeps the start lane and the clock: an alpha of 1 puts the ball in the new lane at once.
void BallYMover::Force(float yDest, float alpha) {
    _yDest = yDest;
    _alpha = alpha;
}

void BallYMover::FixedTick(float fixedDeltaTime) {
    const float duration = _endTime - _startTime;
    _time = std::min(_time + fixedDeltaTime, duration);
    if (duration > 0 && _time > 0) _alpha = _time / duration;

    const Vec2 position = ball->Owner().Position();
    if (position.y <= 0) {
        // On the floor both ends become the present depth, so the lane stays put even when the
        // next step computes _alpha anew.
        _yStart = _yDest = yCur();
        _alpha = 1;
    }
    target->SetPosition(position + Vec2{0, yCur()});
}

void BallYMover::OnLateFrame() {
    if (!Service<Presentation>().IsSeen()) return;
    const Affine drawnBall = ball->Owner().DrawnTransform();
    DrawUprightAt(*target, drawnBall.origin + Vec2{0, yCur()});
    // The sprite takes over the ball's turn only while physics moves it.
    if (spriteRenderer && !ball->rb->IsKinematic()) spriteRenderer->Owner().SetRotation(AngleOf(drawnBall.x));
}

Vec2 VisualPosition(const Ball& ball) {
    return ball.Owner().Position() + Vec2{0, ball.ballYMover ? ball.ballYMover->yCur() : 0};
}

}  // namespace InGame
