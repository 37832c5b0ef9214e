/*
 * Drives the tweens of an object's position, scale and rotation and of the camera. Many classes
 * only choose rules for the shared bases, but some steer the run themselves. The single moves skip
 * Arm and start through Head, the font move runs a move and a fade side by side, and the shake
 * keeps its own clock and centre without the one-shot cycle.
 */
#include "ui/tweens/transform_tweens.h"

#include "engine/render/camera.h"

REGISTER_COMPONENT(TweenPos);
REGISTER_COMPONENT(TweenPos_Revive);
REGISTER_COMPONENT(TweenPos_PingPong);
REGISTER_COMPONENT(TweenPos_SetOne);
REGISTER_COMPONENT(TweenPos_Parabola_One);
REGISTER_COMPONENT(TweenPos_FontMove);
REGISTER_COMPONENT(TweenCamPos);
REGISTER_COMPONENT(TweenCamZoom);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenScale_PingPong);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenRotation_Shake);

namespace {

constexpr float kSingleMoveSeconds = 0.5f;
// The share of the shake already done when it starts: with a count of 4 it begins 0.4 of the way
// through the first swing.
constexpr float kShakeHeadStart = 0.1f;

}  // namespace

TweenPos::TweenPos() : OneShotTween({.endSteps = {Snap, Halt, Disable, DestroyObjectIfSet}}) {}

TweenPos_Revive::TweenPos_Revive()
    : OneShotTween({.start = StartValue::AlwaysFrom,
                    .easesOut = true,
                    .endSteps = {Complete, Halt, Snap, DestroyObjectIfSet, DeactivateIfSet}}) {}

TweenPos_PingPong::TweenPos_PingPong() : PingPongTween({.easesOut = true, .mayBeUnscaled = true}) {}

void TweenPos_PingPong::Fields(FieldVisitor& field) {
    PingPongTween::Fields(field);
    field("isFinishActivateTweenFalse", isFinishActivateTweenFalse);
}

void TweenPos_PingPong::FinishCycle() {
    // The base still finishes the cycle afterwards, with the component already disabled.
    if (isFinishActivateTweenFalse) SetEnabled(false);
    PingPong::FinishCycle();
}

SingleMove::SingleMove()
    : OneShotTween({.arming = Arming::OnlyByPlay,
                    .start = StartValue::NoReverse,
                    .endSteps = {Snap, FinishedCallback, RemoveItself},
                    .curveField = nullptr}) {
    duration = kSingleMoveSeconds;
}

// Starts from where the object is now. It sets isTween directly rather than arming, so the time
// already spent is left alone, and an empty callback keeps the earlier one.
void SingleMove::Head(Vec2 target, float seconds, Callback callback) {
    TakeFromCurrent();
    Aim(target, seconds, 0);
    if (callback) action = std::move(callback);
    isTween = true;
}

void TweenPos_SetOne::SetMove(Vec2 target, float seconds, Callback callback, bool isTimeReset) {
    Head(target, seconds, std::move(callback));
    // Without the reset, a move redirected after 0.2 of 0.5 seconds goes on at 40 percent of the
    // new line.
    if (isTimeReset) time = 0;
}

void TweenPos_Parabola_One::SetMove(Vec2 target, float seconds, Curve heightCurve, float height, Callback callback) {
    Head(target, seconds, std::move(callback));
    // Here `curve` shapes the height; the way along the line is linear.
    curve = heightCurve.Empty() ? InitCurve() : std::move(heightCurve);
    parabolaHeight = height;
}

bool TweenPos_Parabola_One::Run() {
    if (!Spend(time, duration)) return false;
    const float progress = time / duration;
    property.Write(Lerp(from, to, progress) + Vec2{0, curve.Evaluate(progress) * parabolaHeight});
    return true;
}

TweenPos_FontMove::TweenPos_FontMove()
    : OneShotTween({.start = StartValue::NoReverse, .endSteps = {Halt, DestroyObjectIfSet, Disable}}) {}

void TweenPos_FontMove::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field("alpha_delay_duration", alpha_delay_duration);
    field("alpha_duration", alpha_duration);
    field("alpha_from", alpha_from);
    field("alpha_to", alpha_to);
    field("alpha_curve", alpha_curve);
}

void TweenPos_FontMove::Arm() {
    // The fade's target has to be found before the first write to it below.
    alpha.Find(Owner());
    OneShot::Arm();
    // Otherwise the object keeps its present alpha until the fade's delay is over.
    if (isAlreadyfrom) alpha.Write(alpha_from);
    alpha_delay_time = alpha_time = 0;
}

// Both timelines advance in the same frame, each with its own delay. Only the fade ends the tween:
// with no delays, a fade of 0.5 seconds cuts a move of 1 second off halfway.
void TweenPos_FontMove::OnFrame() {
    if (!isTween) return;
    // Once the move is spent, the object is held at `to` until the fade is over.
    if (!Spend(delay_time, delay_duration) && !Run()) property.Write(to);

    if (Spend(alpha_delay_time, alpha_delay_duration)) return;
    if (Spend(alpha_time, alpha_duration)) {
        return alpha.Write(Between(alpha_from, alpha_to, Weight(alpha_curve, alpha_time, alpha_duration)));
    }
    alpha.Write(alpha_to);
    End();
}

TweenCamPos::TweenCamPos()
    : OneShotTween({.arming = Arming::IfOnEnable,
                    .endSteps = {Snap, EndCallbackOnce, Halt, DisableIfOnEnable, DestroyObjectIfSet}}) {}

TweenCamZoom::TweenCamZoom()
    : OneShotTween({.arming = Arming::IfOnEnable, .endSteps = {Halt, Snap, EndCallbackOnce, DisableIfOnEnable}}) {}

void TweenCamZoom::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field.Optional("Cam", Cam);
}

TweenScale::TweenScale()
    : OneShotTween({.start = StartValue::AlwaysFrom, .endSteps = {Snap, FinishedCallback, Halt, Disable}}) {}

// Replaces the ends of 1 that a scale tween otherwise starts with by zero.
TweenScale_PingPong::TweenScale_PingPong() : PingPongTween({.mayBeUnscaled = true}) { from = to = {}; }

TweenRotation::TweenRotation()
    : OneShotTween({.arming = Arming::IfOnEnable,
                    .start = StartValue::AlwaysFrom,
                    .endSteps = {Snap, EndCallbackOnce, Halt, DisableIfOnEnable}}) {}

void TweenRotation::PlayTween(Vec3 target, bool isContinue) {
    to = target;
    // Reads the present rotation into `from` before arming; without isContinue the run starts from
    // the `from` already set.
    if (isContinue) TakeFromCurrent();
    Arm();
}

void TweenRotation_Shake::Fields(FieldVisitor& field) {
    field("delay", delay);
    field("duration", duration);
    field("range", range);
    field("count", count);
    field("isLoop", isLoop);
}

void TweenRotation_Shake::OnEnable() {
    alpha = kShakeHeadStart;
    time = 0;
}

void TweenRotation_Shake::OnFrame() {
    time += DeltaTime();
    if (time < delay) return;
    // Nothing to swing, and the division by count below needs a positive number. A looping shake
    // stays enabled and waits for a count.
    if (count <= 0) return SetEnabled(isLoop);
    // A shake that was cut short keeps its centre, or every interruption would tilt the object further.
    if (!offCentre) centre = Owner().WorldRotation();

    // The middle of the last swing, where the object passes its centre.
    const float limit = 1 - 0.5f / static_cast<float>(count);
    // A duration of 0 or less adds the whole limit, so a shake that does not loop ends in this
    // frame.
    alpha += duration > 0 ? DeltaTime() / duration : limit;
    const bool lastFrame = alpha >= limit && !isLoop;
    // With a count of 4 the limit is 0.875. A loop carries the excess over, so 0.9 becomes 0.025,
    // while a last frame stops at the limit and so shows the centre exactly.
    if (alpha >= limit) alpha = isLoop ? alpha - limit : limit;
    ShowSwing();
    // Cleared only on the last frame, so the next shake then reads a new centre.
    offCentre = !lastFrame;
    if (lastFrame) SetEnabled(false);
}

void TweenRotation_Shake::ShowSwing() {
    const float swings = alpha * static_cast<float>(count);
    const int swing = std::min(static_cast<int>(swings), count - 1);
    // Even swings go from -range / 2 to range / 2 and odd ones back. With range 10, count 4 and
    // alpha 0.3, swings is 1.2: swing 1 starts at 5 and is 0.2 done, which gives centre + 3.
    const float start = swing % 2 == 0 ? -range / 2 : range / 2;
    Owner().SetTurn({});
    Owner().SetWorldRotation(centre + Lerp(start, -start, swings - static_cast<float>(swing)));
}
