/*
 * Runs the physics step and keeps the lists it works on: bodies, colliders and layers.
 * `OnSimulate` readies the paths, places the colliders, lets the solver move the bodies, then has
 * the tracker find and deliver contacts. Colliders are stamped while being placed, and the tracker
 * knows them by these stamps.
 */
#include "engine/physics/physics.h"

#include "engine/core/error.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver.h"
#include "engine/scene/frame_clock.h"

namespace {

constexpr std::size_t kMaxLayers = 16;

std::uint16_t LayerBit(int index) { return static_cast<std::uint16_t>(1U << index); }

}  // namespace

Physics::Physics() : solver(std::make_unique<Solver>()) {}

Physics::~Physics() = default;

void Physics::Ignore(std::string_view first, std::string_view second) {
    const int a = LayerIndex(first);
    const int b = LayerIndex(second);
    // Both masks change because `Meets` reads only the asking side's. With indices 1 and 3, layer
    // 1 loses bit 3 and layer 3 loses bit 1.
    layers[a].metLayers &= ~LayerBit(b);
    layers[b].metLayers &= ~LayerBit(a);
}

void Physics::IgnoreNothing() {
    for (Layer& layer : layers) layer.metLayers = kAllLayers;
}

std::vector<Collider*> Physics::Overlapping(const Collider& collider) const {
    const Shape shape = collider.WorldShape();
    std::vector<Collider*> found;
    for (Collider* other : colliders) {
        if (other == &collider || !other->Running()) continue;
        // Shapes that just touch, with a gap of 0, count as overlapping.
        if (GapBetween(shape, other->WorldShape()).distance <= 0) found.push_back(other);
    }
    return found;
}

void Physics::OnSimulate() {
    tracker.DropRenewed();
    for (Body* body : bodies) {
        body->AnchorPath();
        if (body->IsKinematic()) body->Coast(FrameClock::kStepSeconds);
        // Counted before the solver runs, so these are the legs made by moves and coasting.
        body->unsolvedLegs = body->path.size() - 1;
    }
    PlaceColliders();
    solver->Step(bodies, solids, gravity, FrameClock::kStepSeconds, contacts);
    tracker.Find(solids, triggers, contacts);
    tracker.Deliver(contacts, bodies);
}

int Physics::LayerIndex(std::string_view name) {
    const auto known = std::ranges::find(layers, name, &Layer::name);
    if (known != layers.end()) return static_cast<int>(known - layers.begin());
    // A mask has 16 bits, one for each layer, so a seventeenth name is refused.
    if (layers.size() == kMaxLayers) throw Error("no room for the physics layer \"{}\"", name);
    layers.push_back({std::string(name)});
    return static_cast<int>(layers.size()) - 1;
}

void Physics::Restamp(Collider& collider) {
    // Counting up first makes the first stamp 1 and leaves 0 to mean renewed.
    collider.stamp = ++stamps;
    collider.layer = collider.Owner().Layer();
    collider.layerIndex = LayerIndex(collider.layer.empty() ? "Default" : collider.layer);
    Body* body = collider.trigger ? nullptr : collider.AttachedBody();
    // With its body switched off, a solid collider counts as a fixed obstacle.
    collider.body = body && body->Running() ? body : nullptr;
}

void Physics::PlaceColliders() {
    solids.clear();
    triggers.clear();
    for (Collider* collider : colliders) {
        if (!collider->Running()) continue;
        if (collider->Stamp() == 0) Restamp(*collider);
        Body* body = collider->body.Get();
        const Collider::Placement& placed = collider->Placed();
        (collider->trigger ? triggers : solids)
            .push_back({collider, body, body ? body->path.back().position : Vec2{}, placed.shape, placed.bounds,
                        LayerBit(collider->layerIndex), layers[collider->layerIndex].metLayers});
    }
}
