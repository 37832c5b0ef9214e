/*
 * Swings a value forward and back, with `Show` in the derived class applying each weight.
 * `OnEnable` resets the leg and picks delay or forward leg, `OnFrame` runs the current leg, and
 * `Turn` flips the direction. After a backward leg `FinishCycle` may stop the swing.
 */
#include "ui/tweens/ping_pong.h"

void PingPong::Fields(FieldVisitor& field) {
    field("delay_duration", delay_duration);
    field("pingpong_duration", pingpong_duration);
    field("interval_duration", interval_duration);
    field("Curve", Curve);
    field("isAlreadyfrom", isAlreadyfrom);
    if (rules.mayBeUnscaled) field("isUnscaledTime", isUnscaledTime);
    // Offers just the flags that `FinishCycle` reads for this rule.
    if (rules.finish == Finish::OneShotDeactivates) {
        field("isOneShotActivate", isOneShotActivate);
    } else {
        field("isOneShot", isOneShot);
        field("isFinishActivateFalse", isFinishActivateFalse);
    }
}

void PingPong::OnEnable() {
    FindTarget();
    if (isAlreadyfrom) Show(0, false);
    if (rules.easesOut && Curve.Empty()) Curve = InitCurve();
    if (isOneShot || isOneShotActivate) delay_time = 0;
    pingpong_time = interval_time = 0;
    if (delay_duration > 0) isDelay = true;
    isPingPong = delay_duration <= 0;
    isWait = false;
}

void PingPong::OnFrame() {
    if (isDelay) {
        if (Spend(delay_time, delay_duration)) return;
        isDelay = false;
        isPingPong = true;
        return;
    }
    RunLeg();
    // `RunLeg` still runs during a pause and holds the leg's end value.
    if (isWait && !Spend(interval_time, interval_duration)) Turn();
}

void PingPong::RunLeg() {
    // Saved first, because `Turn` may flip `isPingPong` before the check at the end.
    const bool backward = !isPingPong;
    if (Spend(pingpong_time, pingpong_duration)) {
        Show(Weight(Curve, pingpong_time, pingpong_duration), backward);
        return;
    }
    Show(1, backward);
    if (interval_duration > 0) {
        isWait = true;
    } else {
        Turn();
    }
    // With a pause set, this is reached on each frame of it, so an override must bear repeated
    // calls.
    if (backward) FinishCycle();
}

void PingPong::Turn() {
    isWait = false;
    pingpong_time = interval_time = 0;
    isPingPong = !isPingPong;
}

void PingPong::FinishCycle() {
    if (rules.finish == Finish::OneShotDeactivates) {
        if (isOneShotActivate) Owner().SetActive(false);
    } else if (isOneShot) {
        SetEnabled(false);
    } else if (isFinishActivateFalse) {
        Owner().SetActive(false);
    }
}
