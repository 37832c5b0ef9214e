/*
 * Runs a delay, a blend and then a list of end steps, as set by the rules passed to the
 * constructor. `Arm` finds the target, rewinds the clocks and sets `isTween`. From then on
 * `OnFrame` spends the delay, lets `Run` show the blend, and calls `End` on the first frame where
 * `Run` returns false. A member's list needs a step that stops the tween, such as `Halt`, or `End`
 * would run again on the next frame.
 */
#include "ui/tweens/one_shot.h"

namespace {

void RunOnce(Callback& callback) {
    // Clearing the callback afterwards keeps a replay from running it again.
    RunIfSet(callback);
    callback = nullptr;
}

}  // namespace

OneShot::OneShot(const Rules& rules) : rules(rules) { isUnscaledTime = rules.unscaled; }

void OneShot::Fields(FieldVisitor& field) {
    field("delay_duration", delay_duration);
    field("duration", duration);
    field("isAlreadyfrom", isAlreadyfrom);
    if (rules.curveField) field(rules.curveField, curve);
    if (rules.clockField) field(rules.clockField, isUnscaledTime);
    if (rules.start != StartValue::NoReverse) field("isRevers", isRevers);
    if (rules.arming == Arming::IfOnEnable) field(rules.onEnableField, isOnEnable);
    if (rules.mayKeepClocks) field("isNotResetTime", isNotResetTime);
    // A flag becomes a field only if its step is in the list, so adding a step to a member also
    // adds its field.
    if (Has(DisableIfEndEnable)) field("isEndEnable", isEndEnable);
    if (Has(DestroyObjectIfSet)) field("isFinishedDestroyTarget", isFinishedDestroyTarget);
    if (Has(DeactivateIfSet)) field(rules.deactivateField, isFinishedActivationFalse);
    if (Has(RemoveItselfIfSet)) field("isFinishedDestroyThisTween", isFinishedDestroyThisTween);
}

void OneShot::OnEnable() {
    if (rules.arming == Arming::OnEveryEnable || (rules.arming == Arming::IfOnEnable && isOnEnable)) Arm();
}

void OneShot::OnStart() {
    // A curve that is already set is kept.
    if (rules.easesOut && curve.Empty()) curve = InitCurve();
}

void OneShot::OnFrame() {
    // The order matters: `Run` is not reached, and its clock does not move, until the delay is
    // spent.
    if (!isTween || Spend(delay_time, delay_duration) || Run()) return;
    End();
}

void OneShot::SetAction(Callback end, Callback reversedEnd) {
    Action_End = std::move(end);
    Action_End_Revers = std::move(reversedEnd);
}

// A reversed run reads `Action_End_Revers`, which this leaves unchanged.
void OneShot::SetAction(Callback callback) { (Has(Complete) ? OnCompleteTween : Action_End) = std::move(callback); }

void OneShot::Stop() {
    // `End` may show the final value, so the target is needed even if the tween was never armed.
    FindTarget();
    time = duration;
    delay_time = delay_duration;
    End();
}

void OneShot::Arm() {
    FindTarget();
    // Shows the starting value now, so that it is visible during the delay. Only `ByDirection`
    // lets `isRevers` pick the other end.
    if (isAlreadyfrom) Show(0, isRevers && rules.start == StartValue::ByDirection);
    if (!(rules.mayKeepClocks && isNotResetTime)) time = delay_time = 0;
    isTween = true;
}

bool OneShot::Run() {
    if (!Spend(time, duration)) return false;
    Show(Weight(curve, time, duration), Reversed());
    return true;
}

void OneShot::End() {
    // Order is part of each member's behaviour: a callback listed after `Snap` finds the final
    // value, one listed before it does not.
    for (const EndStep step : rules.endSteps) Take(step);
}

bool OneShot::Has(EndStep step) const { return std::ranges::find(rules.endSteps, step) != rules.endSteps.end(); }

void OneShot::Take(EndStep step) {
    switch (step) {
        case Snap: return Show(1, Reversed());
        case Halt: return StopTween();
        case Disable: return SetEnabled(false);
        case DisableIfOnEnable:
            if (isOnEnable) SetEnabled(false);
            return;
        case DisableIfEndEnable:
            if (isEndEnable) SetEnabled(false);
            return;
        case EndCallback: return RunIfSet(Reversed() ? Action_End_Revers : Action_End);
        case EndCallbackOnce: return RunOnce(Reversed() ? Action_End_Revers : Action_End);
        case Complete: return RunOnce(OnCompleteTween);
        case FinishedCallback: return RunIfSet(FinishedAction);
        case DestroyObjectIfSet:
            // Destroys the whole object, while the plain `Destroy` below removes only this
            // component.
            if (isFinishedDestroyTarget) Owner().Destroy();
            return;
        case DeactivateIfSet:
            if (isFinishedActivationFalse) Owner().SetActive(false);
            return;
        case RemoveItselfIfSet:
            if (isFinishedDestroyThisTween) Destroy();
            return;
        case RemoveItself: return Destroy();
    }
}
