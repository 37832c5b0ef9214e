// The physical world: gravity, which layers meet, overlap queries, and the simulation that follows the components'
// step hooks. Bodies and colliders join it by themselves; a scene sets its rules with a `PhysicsRules`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/scene/system.h"

class Solver;

inline constexpr Vec2 kEarthGravity{0, -9.81f};

class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    // Colliders on these two layers neither collide nor report each other. An object without a layer is on "Default".
    void Ignore(std::string_view first, std::string_view second);
    void IgnoreNothing();

    // The other colliders that are switched on and overlap this one right now, triggers included, on any layer.
    std::vector<Collider*> Overlapping(const Collider& collider) const;

    Vec2 gravity = kEarthGravity;

private:
    friend class Body;
    friend class Collider;

    static constexpr std::uint16_t kAllLayers = 0xFFFF;

    struct Layer {
        std::string name;
        std::uint16_t metLayers = kAllLayers;
    };

    void OnSimulate() override;

    void Add(Body& body) { bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies, &body); }
    void Add(Collider& collider) { colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(colliders, &collider); }

    int LayerIndex(std::string_view name);
    void Restamp(Collider& collider);
    void PlaceColliders();

    std::vector<Body*> bodies;         // those switched on
    std::vector<Collider*> colliders;  // all, in order of creation, which orders simultaneous contacts
    std::vector<Layer> layers;
    std::uint64_t stamps = 0;
    std::unique_ptr<Solver> solver;
    ContactTracker tracker;

    // Kept between steps only for their memory.
    std::vector<PlacedCollider> solids;
    std::vector<PlacedCollider> triggers;
    std::vector<Contact> contacts;
};
