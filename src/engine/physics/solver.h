// Moves the dynamic bodies through one step with Box2D. It mirrors only them and the solid colliders, and only
// while there is something to move, so triggers and an idle world never reach Box2D.
#pragma once

#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/placed_collider.h"

class Component;

class Solver final : private b2ContactListener {
public:
    Solver();

    // Extends the bodies' paths and adds the collisions to `contacts`.
    void Step(std::span<Body* const> bodies, std::span<const PlacedCollider> solids, Vec2 gravity, float seconds,
              std::vector<Contact>& contacts);

private:
    struct Piece {
        bool Matches(const Piece& other) const;

        Collider* collider = nullptr;
        std::uint64_t stamp = 0;
        Shape shape;  // in the frame of its Box2D body
        std::uint16_t layer = 0;
        std::uint16_t metLayers = 0;
        float bounce = 0;
        float friction = 0;
    };

    // The Box2D body of a dynamic body, or of one obstacle.
    struct Twin {
        const Component* source = nullptr;
        Body* mover = nullptr;
        b2Body* body = nullptr;
        std::vector<Piece> pieces;
        float mass = 0;
        // The mover's pose after the last step, to notice when the game has changed it.
        Vec2 position{};
        float rotation = 0;
        bool current = false;
    };

    static Piece PieceOf(const PlacedCollider& solid, const Affine& toBody);
    static void Push(Twin& twin);
    static void Pull(Twin& twin);

    void Mirror(std::span<Body* const> bodies, std::span<const PlacedCollider> solids);
    void Mirror(const Component& source, Body* mover);
    void Build(Twin& twin);
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    b2World world{b2Vec2(0, 0)};
    std::vector<Twin> twins;
    std::vector<Piece> wanted;  // for the twin being mirrored
    std::vector<Contact>* found = nullptr;
};
