/*
 * Sets up fades of an alpha group. Most of the classes only hand options to a shared tween base:
 * the start value, the clock and the steps to take at the end. `TweenAlpha_Canvas_One` and
 * `TweenAlpha_Canvas_ToOne` also adjust their start value themselves, and
 * `TweenAlpha_Canvas_Holding_One_Cycle` runs its own three phases.
 */
#include "ui/tweens/alpha_tweens.h"

#include "engine/render/alpha_group.h"

REGISTER_COMPONENT(TweenAlpha_Canvas);
REGISTER_COMPONENT(TweenAlpha_Canvas_Real);
REGISTER_COMPONENT(TweenAlpha_Canvas_Revive);
REGISTER_COMPONENT(TweenAlpha_Canvas_One);
REGISTER_COMPONENT(TweenAlpha_Canvas_ToOne);
REGISTER_COMPONENT(TweenAlpha_Canvas_Holding_One_Cycle);
REGISTER_COMPONENT(TweenAlpha_Canvas_PingPong);

namespace {

constexpr float kQuickFadeSeconds = 0.5f;
constexpr float kMostlyVisible = 0.5f;

}  // namespace

AlphaGroup& GroupFade::Group() {
    // Looked up first, so the group can be asked for before the tween has started.
    FindTarget();
    return *property.target;
}

TweenAlpha_Canvas::TweenAlpha_Canvas()
    : GroupFade({.easesOut = true,
                 .mayKeepClocks = true,
                 .endSteps = {Halt, Disable, Snap, EndCallback, DestroyObjectIfSet, DeactivateIfSet},
                 .clockField = "isUnscaledTime"}) {}

// The clock is fixed here and not read from a field as in `TweenAlpha_Canvas`, so the fade goes on
// while game time is stopped.
TweenAlpha_Canvas_Real::TweenAlpha_Canvas_Real()
    : GroupFade({.start = StartValue::AlwaysFrom,
                 .unscaled = true,
                 .endSteps = {Halt, DisableIfEndEnable, Snap, DestroyObjectIfSet, DeactivateIfSet}}) {}

TweenAlpha_Canvas_Revive::TweenAlpha_Canvas_Revive()
    : OneShotTween({.start = StartValue::AlwaysFrom,
                    .easesOut = true,
                    .endSteps = {Complete, Halt, Snap, DestroyObjectIfSet, DeactivateIfSet},
                    .clockField = "isUnscaledTime"}) {}

TweenAlpha_Canvas_One::TweenAlpha_Canvas_One()
    : OneShotTween({.arming = Arming::OnlyByPlay,
                    .start = StartValue::NoReverse,
                    .unscaled = true,
                    .endSteps = {Snap, EndCallback, DestroyObjectIfSet},
                    .curveField = nullptr}) {
    duration = kQuickFadeSeconds;
    isTween = true;
}

void TweenAlpha_Canvas_One::OnFrame() {
    // Taken before the base adds to the delay, so `AutoFade` runs once, on the frame in which the
    // delay ends. With no delay there is no such frame, and `from` and `to` stay as they are.
    const bool wasWaiting = delay_time < delay_duration;
    OneShot::OnFrame();
    if (wasWaiting && delay_time >= delay_duration) AutoFade();
}

void TweenAlpha_Canvas_One::AutoFade() {
    FindTarget();
    // A `from` of 0 means that no start was given. The fade then leaves from the present alpha for
    // the farther end: 0.8 goes to 0, while 0.3, and 0.5 itself, go to 1. Any other `from` keeps
    // both values.
    if (from != 0) return;
    from = property.Read();
    to = from > kMostlyVisible ? 0 : 1;
}

void TweenAlpha_Canvas_One::End() {
    OneShot::End();
    if (isFinishedDestroyTarget) return;
    if (isFinishedActivateFalse) Owner().SetActive(false);
    // Comes last, as it ends this component. The object stays, inactive if so chosen.
    Destroy();
}

void TweenAlpha_Canvas_One::ValueFields(FieldVisitor& field) {
    OneShotTween::ValueFields(field);
    field("isFinishedActivateFalse", isFinishedActivateFalse);
}

TweenAlpha_Canvas_ToOne::TweenAlpha_Canvas_ToOne()
    : OneShotTween({.arming = Arming::OnlyByPlay,
                    .start = StartValue::NoReverse,
                    .unscaled = true,
                    .endSteps = {Snap, RemoveItself},
                    .curveField = "Curve"}) {
    duration = kQuickFadeSeconds;
    isTween = true;
}

void TweenAlpha_Canvas_ToOne::OnStart() {
    FindTarget();
    from = 0;
    // Otherwise the group would show at its old alpha until the delay is over.
    if (delay_duration > 0) property.Write(0);
}

void TweenAlpha_Canvas_Holding_One_Cycle::Fields(FieldVisitor& field) {
    field("fadein_duration", fadein_duration);
    field("holding_duration", holding_duration);
    field("fadeout_duration", fadeout_duration);
    field("isRecycle", isRecycle);
    field("isFinishedActiveFalse", isFinishedActiveFalse);
}

void TweenAlpha_Canvas_Holding_One_Cycle::OnStart() {
    alpha.Find(Owner());
    alpha.Write(0);
}

void TweenAlpha_Canvas_Holding_One_Cycle::OnFrame() {
    // Each phase that still has time left ends the frame here, so they run strictly in turn. A
    // quarter of a second into a half-second fade-in gives 0.5. The hold writes nothing and leaves
    // the alpha where the fade-in put it.
    if (Spend(fadein_time, fadein_duration)) return alpha.Write(Clamp01(fadein_time / fadein_duration));
    if (Spend(holding_time, holding_duration)) return;
    if (Spend(fadeout_time, fadeout_duration)) return alpha.Write(1 - Clamp01(fadeout_time / fadeout_duration));

    alpha.Write(0);
    // Without `isRecycle` the component destroys itself and `isFinishedActiveFalse` is not looked
    // at. With it, the component stays, and that flag decides whether the object is switched off.
    if (!isRecycle) {
        Destroy();
    } else if (isFinishedActiveFalse) {
        Owner().SetActive(false);
    }
}
