/*
 * Computes transforms and sizes on demand from each object's placement. A change invalidates the
 * cache of the object and those below it, and the next read resolves it again, ancestors first.
 * Drawing between steps is worked out apart from that cache.
 */
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

void Object::SetPosition(Vec2 world) { SetLocalPosition(parent->ToLocal(world)); }

float Object::WorldRotation() const {
    // Under a mirrored parent a turn counts the other way: with the parent at 30 degrees, a
    // child's 10 give 20.
    return parent ? parent->WorldRotation() + place.rotation * parent->Handedness() : place.rotation;
}

void Object::SetWorldRotation(float degrees) {
    SetRotation((degrees - parent->WorldRotation()) * parent->Handedness());
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Change(place.anchorMin, min);
    Change(place.anchorMax, max);
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets (10, 10) and (110, 60) with a centred pivot give a size delta of (100, 50) and a
    // position of (60, 35).
    SetAnchoredPosition(min + (max - min) * place.pivot);
}

void Object::SetInterpolated(bool value) {
    if (std::exchange(motion.interpolated, value) == value) return;
    SkipInterpolation();
    Service<Scenes>().SetInterpolated(*this, value);
}

void Object::SkipInterpolation() {
    motion.start = Pose();
    motion.travel = {};
}

Affine Object::DrawnTransform() const {
    if (!MovesWithSteps()) return WorldTransform();
    // What is still to be covered of the last step. At a fraction of 0.25 a travel of 8 leaves a
    // lag of 6; at 1 there is none.
    const Vec3 lag = motion.travel * (1 - Service<FrameClock>().StepFraction());
    return parent->DrawnTransform() * TransformAt(LocalPosition() - Vec2(lag), place.rotation - lag.z);
}

void Object::Invalidate() {
    // A valid cache implies valid ancestors, so an invalid one needs no further descent.
    if (!std::exchange(cache.valid, false)) return;
    for (const auto& child : children) child->Invalidate();
}

void Object::Resolve() const {
    cache.size = AnchorSpan() + place.sizeDelta;
    // Asking the parent resolves it first, which keeps the rule that `Invalidate` relies on.
    cache.world = parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
    cache.valid = true;
}

Vec2 Object::AnchorSpan() const { return parent ? parent->Size() * (place.anchorMax - place.anchorMin) : Vec2{}; }

Affine Object::TransformAt(Vec2 position, float rotation) const {
    Affine transform = Affine::From(position, rotation, place.scale);
    if (place.turn != Vec2{}) {
        // Both axes get the same factors, so the squash follows the parent's axes, after the
        // rotation. A y turn of 60 degrees halves the width, and the origin stays put.
        const Vec2 squash{std::cos(place.turn.y * kDegToRad), std::cos(place.turn.x * kDegToRad)};
        transform.x *= squash;
        transform.y *= squash;
    }
    return transform;
}
