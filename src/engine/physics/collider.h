// The shapes by which objects touch. A collider follows its object's position, turn, scale and mirroring.
// A solid one is part of the nearest body at or above its object, or else a fixed obstacle; a trigger stops nothing
// and reports the solid colliders that enter it. A collider that is switched on, or whose object changes its layer,
// enters anew whatever it overlaps; switching costs next to nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Body;

class Collider : public Component {
public:
    Body* AttachedBody() const;

    // In the world.
    Shape WorldShape() const { return Placed().shape; }
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void OnEnable() override { Renew(); }
    void OnDestroy() override;

    bool trigger = false;
    Vec2 offset{};
    // Of two solid colliders, the bouncier decides and the frictions are averaged geometrically.
    float bounce = 0;
    float friction = 0.4f;

protected:
    // `transform` has its origin at the collider's centre.
    virtual Shape ShapeUnder(const Affine& transform) const = 0;
    // What, besides its object's place and its offset, gives the shape its size.
    virtual Vec2 Measure() const = 0;

private:
    friend class Body;
    friend class ContactTracker;
    friend class Physics;
    friend class Solver;

    // The shape as last worked out, with what it was worked out from. Most colliders' objects stand still from one
    // step to the next, and every step asks for every collider's shape, some twice.
    struct Placement {
        Affine world;
        Vec2 offset{};
        Vec2 measure{};
        Shape shape;
        Rect bounds;
        bool valid = false;
    };

    const Placement& Placed() const;

    // Ends the collider's contacts; those that still hold begin again in the next step.
    void Renew() { stamp = 0; }

    // A number that no other collider has had; 0 from a renewal or a change of layer until the next step.
    std::uint64_t Stamp() const { return layer == Owner().Layer() ? stamp : 0; }

    // As of that step.
    std::uint64_t stamp = 0;
    std::string layer;
    int layerIndex = 0;
    Ref<Body> body;
    mutable Placement placement;
};

class CircleCollider final : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    float radius = 0.5f;

private:
    Shape ShapeUnder(const Affine& transform) const override;
    Vec2 Measure() const override { return {radius, 0}; }
};

// A box whose shorter sides are rounded off completely, so it lies or stands as its size has it.
class CapsuleCollider final : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    Vec2 size{1, 2};

private:
    Shape ShapeUnder(const Affine& transform) const override;
    Vec2 Measure() const override { return size; }
};

class BoxCollider final : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    Vec2 size{1, 1};

private:
    Shape ShapeUnder(const Affine& transform) const override;
    Vec2 Measure() const override { return size; }
};
