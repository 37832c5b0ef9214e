// What the parts of a physics step hand to one another: the colliders as the step found them, and their contacts.
#pragma once

#include <cstdint>

#include "engine/physics/shape.h"

class Body;
class Collider;

struct PlacedCollider {
    bool Meets(const PlacedCollider& other) const { return (metLayers & other.layer) != 0; }

    Collider* collider = nullptr;
    Body* body = nullptr;  // of a solid collider that has one
    Vec2 bodyPosition{};   // where the body was when `shape` was taken
    Shape shape;
    Rect bounds;
    std::uint16_t layer = 0;  // one bit
    std::uint16_t metLayers = 0;
};

struct Contact {
    Collider* mover = nullptr;  // always solid
    Collider* other = nullptr;
    float when = 0;  // in legs of the mover's path
    bool bounced = false;
    Vec2 point{};
    Vec2 normal{};            // towards the mover
    Vec2 relativeVelocity{};  // the other's less the mover's
};
