// Finds the contacts that the solver does not see by sweeping each body along its path, remembers which colliders
// touch, and tells the listeners when that begins and ends.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/placed_collider.h"

class ContactTracker {
public:
    // Ends the touches of colliders that were switched or changed layer.
    void DropRenewed();

    void Find(std::span<const PlacedCollider> solids, std::span<const PlacedCollider> triggers,
              std::vector<Contact>& contacts) const;

    // Empties the bodies' paths before any listener can add to them.
    void Deliver(std::vector<Contact>& contacts, std::span<Body* const> bodies);

private:
    struct Touch {
        Ref<Collider> mover;
        Ref<Collider> other;
        std::uint64_t moverStamp = 0;
        std::uint64_t otherStamp = 0;
        // Where both were when their gap was last measured.
        std::optional<std::pair<Shape, Shape>> measured;
    };

    struct Motion {
        bool operator==(const Motion&) const = default;

        Vec2 position{};
        Vec2 velocity{};
        bool kinematic = false;
    };

    struct Delivery {
        Contact contact;
        Ref<Collider> mover;
        Ref<Collider> other;
        Ref<Body> body;
        std::optional<Motion> putBackTo;
    };

    static Rect ReachOf(const PlacedCollider& solid);
    static std::optional<Contact> FirstContact(const PlacedCollider& solid, std::size_t legs,
                                               const PlacedCollider& other);
    static std::optional<Motion> MomentToRestore(const Contact& contact, std::span<const Contact> later);
    static Motion MotionOf(const Body& body);

    bool AreTouching(const Collider* a, const Collider* b) const;
    // True when a listener has sent the body on a new course from the moment of contact.
    bool Announce(const Delivery& delivery);
    template <class Predicate>
    void EndTouches(Predicate isOver);

    std::vector<Touch> touches;
};
