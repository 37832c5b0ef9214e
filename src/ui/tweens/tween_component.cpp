/*
 * Advances a tween's clock by scaled or unscaled frame time and turns it into a clamped curve
 * weight.
 */
#include "ui/tweens/tween_component.h"

#include "app/time.h"

float TweenComponent::DeltaTime() const { return isUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(); }

bool TweenComponent::Spend(float& clock, float duration) const {
    if (clock >= duration) return false;
    // The last step is not trimmed, so the clock may end a little past `duration`.
    clock += DeltaTime();
    return true;
}

float TweenComponent::Weight(const Curve& curve, float clock, float duration) {
    return Clamp01(curve.Evaluate(clock / duration));
}
