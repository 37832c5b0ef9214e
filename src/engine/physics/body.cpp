/*
 * Moves its object by velocity and records the way as a path of positions with the velocity at
 * each. `MoveTo` extends the path, while `Teleport` and enabling clear it. The body is registered
 * with `Physics` only while enabled, and its colliders are renewed after each change.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Body);

Vec2 Body::Position() const { return Owner().Position(); }

void Body::MoveTo(Vec2 position) {
    // Must come before the move, as it records the starting point.
    AnchorPath();
    Owner().SetPosition(position);
    path.push_back({Position(), velocity});
}

void Body::Teleport(Vec2 position) {
    Owner().SetPosition(position);
    Owner().SkipInterpolation();
    path.clear();
}

void Body::SetVelocity(Vec2 value) {
    velocity = value;
    // Drops any impulse gathered so far, so that the new velocity stands alone.
    impulse = {};
}

Vec2 Body::Gravity() const { return Service<Physics>().gravity * gravityScale; }

void Body::Fields(FieldVisitor& field) {
    field("kinematic", kinematic);
    field("mass", mass);
    field("gravityScale", gravityScale);
    field("angularDrag", angularDrag);
}

void Body::OnEnable() {
    path.clear();
    Service<Physics>().Add(*this);
    RenewColliders();
}

// A pooled body must not come back with the motion of its last life.
void Body::OnDisable() {
    SetVelocity({});
    angularVelocity = 0;
    Service<Physics>().Remove(*this);
    RenewColliders();
}

void Body::AnchorPath() {
    const Vec2 position = Position();
    // If the object was moved by other means since the last entry, the old path no longer leads
    // here and starts afresh.
    if (path.empty() || path.back().position != position) path.assign(1, {position, velocity});
}

void Body::Coast(float seconds) {
    if (velocity != Vec2{}) MoveTo(Position() + velocity * seconds);
    // Keeps the angle within -180 to 180: 170 plus 20 becomes -170.
    if (angularVelocity != 0)
        Owner().SetRotation(std::remainder(Owner().Rotation() + angularVelocity * seconds, 360.0f));
}

void Body::RenewColliders() {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->Renew();
}
