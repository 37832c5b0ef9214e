// What a component inherits to hear of contacts. It hears those of the colliders on its own object and, on a body's
// object, those of all the body's colliders. Contacts arrive after the step's simulation, in the order they happened.
//
// A body that has already passed through the other collider, or bounced off something since, is put back to the
// moment of contact for the call. It carries on from there if the listener gives it a new position or velocity.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Collider;

// Safe to copy and keep.
struct Collision {
    Ref<Collider> other;
    Vec2 point{};
    Vec2 normal{};            // from the other collider towards the listener's
    Vec2 relativeVelocity{};  // the other's less the listener's, before the impact
};

class ContactListener {
public:
    // Both the trigger's side and the solid collider's side hear these.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};
