/*
 * Works out where each collider lies in the world, as a shape made of corners and a radius.
 * `Placed` is the way in: it compares the object's transform, the offset and the subclass's
 * `Measure` with the cached ones, and calls `ShapeUnder` only when one differs. From creation to
 * destruction the collider is listed in `Physics`, switched on or not.
 */
#include "engine/physics/collider.h"

#include <cstring>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(BoxCollider);

Body* Collider::AttachedBody() const { return Owner().GetInParents<Body>(); }

namespace {

// By their bits: a zero of the other sign could give another shape.
template <class T>
bool IsSame(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

const Collider::Placement& Collider::Placed() const {
    const Affine& world = Owner().WorldTransform();
    const Vec2 measure = Measure();
    // Whatever field `ShapeUnder` reads must also show in `Measure`, or a change to it would leave
    // the old shape in use.
    if (placement.valid && IsSame(world, placement.world) && IsSame(offset, placement.offset) &&
        IsSame(measure, placement.measure)) {
        return placement;
    }
    Affine transform = world;
    // The offset goes through the whole transform, so it turns, scales and mirrors with the
    // object.
    transform.origin = transform.Point(offset);
    const Shape shape = ShapeUnder(transform);
    placement = {world, offset, measure, shape, shape.Bounds(), true};
    return placement;
}

void Collider::Fields(FieldVisitor& field) {
    field("trigger", trigger);
    field("offset", offset);
    field("bounce", bounce);
    field("friction", friction);
}

void Collider::OnCreate() { Service<Physics>().Add(*this); }

void Collider::OnDestroy() { Service<Physics>().Remove(*this); }

void CircleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("radius", radius);
}

// A circle stays round under an uneven scale, and takes the larger one.
Shape CircleCollider::ShapeUnder(const Affine& transform) const {
    return {.corners = {transform.origin}, .radius = radius * std::max(Length(transform.x), Length(transform.y))};
}

void CapsuleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("size", size);
}

Shape CapsuleCollider::ShapeUnder(const Affine& transform) const {
    Vec2 along = transform.x * (size.x / 2);
    Vec2 across = transform.y * (size.y / 2);
    // The longer half becomes the axis. Unscaled, size 1 by 2 gives halves of 0.5 and 1, so after
    // the swap the radius is 0.5 and the two corners lie 0.5 either side of the centre, 2 from tip
    // to tip.
    if (Length(along) < Length(across)) std::swap(along, across);
    const float radius = Length(across);
    const Vec2 reach = along - Normalized(along) * radius;
    return {.corners = {transform.origin - reach, transform.origin + reach}, .cornerCount = 2, .radius = radius};
}

void BoxCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("size", size);
}

Shape BoxCollider::ShapeUnder(const Affine& transform) const {
    const Vec2 half = size / 2.0f;
    return {.corners = {transform.Point(-half), transform.Point({half.x, -half.y}), transform.Point(half),
                        transform.Point({-half.x, half.y})},
            .cornerCount = 4};
}
