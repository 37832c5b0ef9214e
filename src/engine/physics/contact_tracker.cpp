/*
 * Finds contacts by sweeping solid colliders along their bodies' paths, and turns them and those
 * already in the list into listener calls. In each step `DropRenewed` comes first, then `Find`
 * adds to the list, then `Deliver` sorts it, empties the paths and announces what is left.
 * `touches` lasts from step to step: a pair recorded there is not announced again until
 * `EndTouches` drops it. Listeners can change or destroy things in the middle of this, so
 * deliveries hold a `Ref` to each side and are checked again just before use.
 */
#include "engine/physics/contact_tracker.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/object.h"

namespace {

// A body at rest hovers on Box2D's skin; it has not left until it is farther away than that.
constexpr float kPartingDistance = 0.03f;

bool IsLive(const Ref<Collider>& collider) {
    const Collider* live = collider.Get();
    return live && live->Running();
}

// By their bits: a zero of the other sign could measure differently.
bool IsSame(const Shape& a, const Shape& b) {
    static_assert(sizeof(a.corners) == sizeof(float) * 2 * std::tuple_size_v<decltype(a.corners)>, "no padding");
    return a.cornerCount == b.cornerCount && std::memcmp(&a.corners, &b.corners, sizeof a.corners) == 0 &&
           std::bit_cast<std::uint32_t>(a.radius) == std::bit_cast<std::uint32_t>(b.radius);
}

template <class Message>
void TellObject(Object& object, const Message& message) {
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* listener = dynamic_cast<ContactListener*>(component);
        if (listener && component->Running()) Guarded("contact", [&] { message(*listener); });
    }
}

template <class Message>
void Tell(Collider& collider, const Message& message) {
    TellObject(collider.Owner(), message);
    const Body* body = collider.AttachedBody();
    // A body on the collider's own object was already reached by the first call and must not hear
    // the contact twice.
    if (body && &body->Owner() != &collider.Owner()) TellObject(body->Owner(), message);
}

void TellBegun(const Contact& contact) {
    Collider& mover = *contact.mover;
    Collider& other = *contact.other;
    if (other.trigger) {
        Tell(other, [&](ContactListener& listener) { listener.OnTriggerEnter(mover); });
        Tell(mover, [&](ContactListener& listener) { listener.OnTriggerEnter(other); });
        return;
    }
    // The contact is stored from the mover's side, so the other side gets its normal and relative
    // velocity reversed.
    const Collision forOther{&mover, contact.point, -contact.normal, -contact.relativeVelocity};
    const Collision forMover{&other, contact.point, contact.normal, contact.relativeVelocity};
    Tell(other, [&](ContactListener& listener) { listener.OnCollisionEnter(forOther); });
    Tell(mover, [&](ContactListener& listener) { listener.OnCollisionEnter(forMover); });
}

}  // namespace

// Drops each touch that is over or has lost a side. `isOver` runs only when both colliders are
// live, so it may dereference them freely.
template <class Predicate>
void ContactTracker::EndTouches(Predicate isOver) {
    for (std::size_t i = 0; i < touches.size();) {
        if (IsLive(touches[i].mover) && IsLive(touches[i].other) && !isOver(touches[i])) {
            ++i;
            continue;
        }
        Collider* mover = touches[i].mover.Get();
        Collider* other = touches[i].other.Get();
        // Erased before anyone is told, and `i` stays put because the next touch has moved into
        // this slot. Only triggers report an exit; a touch between solid colliders ends silently.
        touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        if (!mover || !other || !other->trigger) continue;
        Tell(*other, [&](ContactListener& listener) { listener.OnTriggerExit(*mover); });
        Tell(*mover, [&](ContactListener& listener) { listener.OnTriggerExit(*other); });
    }
}

// A renewed collider or one with a changed layer has the stamp 0, which no recorded touch carries,
// so its touches end here and can begin again later in the same step.
void ContactTracker::DropRenewed() {
    EndTouches([](const Touch& touch) {
        return touch.mover->Stamp() != touch.moverStamp || touch.other->Stamp() != touch.otherStamp;
    });
}

void ContactTracker::Find(std::span<const PlacedCollider> solids, std::span<const PlacedCollider> triggers,
                          std::vector<Contact>& contacts) const {
    for (const PlacedCollider& solid : solids) {
        const Rect reach = ReachOf(solid);
        const auto test = [&](const PlacedCollider& other, std::size_t legs) {
            if (!solid.Meets(other) || !Intersect(reach, other.bounds)) return;
            if (AreTouching(solid.collider, other.collider)) return;
            // The trigger's body has to be looked up, since a placed trigger carries none. This
            // also keeps a solid collider from meeting itself or its siblings on one body.
            if (solid.body && solid.body == other.collider->AttachedBody()) return;
            if (const auto contact = FirstContact(solid, legs, other)) contacts.push_back(*contact);
        };
        // Triggers are tested along the whole path, including the legs added after `unsolvedLegs`
        // was counted.
        for (const PlacedCollider& trigger : triggers) test(trigger, solid.body ? solid.body->path.size() - 1 : 0);

        // A dynamic body needs this test only for its unsolved legs, while a kinematic one is
        // tested even without any, where it stands.
        if (!solid.body || (!solid.body->IsKinematic() && solid.body->unsolvedLegs == 0)) continue;
        for (const PlacedCollider& obstacle : solids) {
            // Two kinematic bodies can find each other twice, once as each mover; `Announce` drops
            // the second contact.
            if (!obstacle.body || obstacle.body->IsKinematic()) test(obstacle, solid.body->unsolvedLegs);
        }
    }
}

Rect ContactTracker::ReachOf(const PlacedCollider& solid) {
    Rect reach = solid.bounds;
    if (!solid.body) return reach;
    for (const Body::Waypoint& waypoint : solid.body->path) {
        // The bounds were taken at `bodyPosition`, so each waypoint shifts them by its distance
        // from there. The result is one box around the whole path, a cheap test before the exact
        // sweep.
        const Vec2 shift = waypoint.position - solid.bodyPosition;
        reach = Enclosing(Enclosing(reach, solid.bounds.min + shift), solid.bounds.max + shift);
    }
    return reach;
}

// Sweeps leg by leg and stops at the first hit, with the other collider held where it was placed.
std::optional<Contact> ContactTracker::FirstContact(const PlacedCollider& solid, std::size_t legs,
                                                    const PlacedCollider& other) {
    const Body::Waypoint standing{solid.bodyPosition};
    const std::span<const Body::Waypoint> path =
        solid.body ? std::span(std::as_const(solid.body->path)) : std::span(&standing, 1);

    // A path without legs is tested where it stands.
    for (std::size_t leg = 0; leg < std::max<std::size_t>(legs, 1); ++leg) {
        // With no legs this picks the starting waypoint again, which makes the move zero and the
        // sweep a plain overlap test.
        const Body::Waypoint& end = path[std::min(leg + 1, legs)];
        const Vec2 move = end.position - path[leg].position;
        const Shape start = solid.shape.Moved(path[leg].position - solid.bodyPosition);
        const std::optional<float> share = Sweep(start, move, other.shape);
        if (!share) continue;

        const Gap gap = GapBetween(start.Moved(move * *share), other.shape);
        // `when` counts legs: a hit a quarter of the way along the second leg is 1.25. The gap's
        // direction runs from the mover to the other collider, so it is negated for the normal.
        return Contact{
            .mover = solid.collider,
            .other = other.collider,
            .when = static_cast<float>(leg) + *share,
            .point = gap.point,
            .normal = -gap.direction,
            .relativeVelocity = (other.body ? other.body->velocity : Vec2{}) - end.velocity,
        };
    }
    return std::nullopt;
}

void ContactTracker::Deliver(std::vector<Contact>& contacts, std::span<Body* const> bodies) {
    std::erase_if(contacts, [this](const Contact& contact) { return AreTouching(contact.mover, contact.other); });
    // At equal times contacts without a bounce come first, so `MomentToRestore` still finds the
    // bounce among the later ones. The stable sort leaves other ties in the order they were found.
    std::ranges::stable_sort(contacts, {},
                             [](const Contact& contact) { return std::pair(contact.when, contact.bounced); });

    std::vector<Delivery> deliveries;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        // The moment to restore has to be worked out now, since it reads the paths, which are
        // emptied below.
        deliveries.push_back({contact, contact.mover, contact.other, contact.mover->body,
                              MomentToRestore(contact, std::span(contacts).subspan(i + 1))});
    }
    contacts.clear();
    // Cleared before the first listener runs, so that a move or impulse made by a listener is kept
    // for the next step.
    for (Body* body : bodies) {
        body->path.clear();
        body->impulse = {};
    }

    // What lay farther along the old course of a redirected body never happened.
    std::vector<const Body*> redirected;
    for (const Delivery& delivery : deliveries) {
        const Body* body = delivery.body.Get();
        if (std::ranges::find(redirected, body) == redirected.end() && Announce(delivery)) redirected.push_back(body);
    }

    // Touches announced just now are measured too, so a body that passed right through a trigger
    // within one step gets its enter and its exit in the same delivery.
    EndTouches([](Touch& touch) {
        // Most touches are of things at rest, whose gap was measured in the last step: the same shapes, bit for bit,
        // are the same gap, and it did not part them then.
        const Shape mover = touch.mover->WorldShape();
        const Shape other = touch.other->WorldShape();
        if (touch.measured && IsSame(mover, touch.measured->first) && IsSame(other, touch.measured->second)) {
            return false;
        }
        touch.measured.emplace(mover, other);
        return GapBetween(mover, other).distance > kPartingDistance;
    });
}

// Gives the motion at the contact if the body has since left it behind, or nothing if it can stay
// where the step put it. A body that is still inside a trigger and has not bounced since is left
// alone.
std::optional<ContactTracker::Motion> ContactTracker::MomentToRestore(const Contact& contact,
                                                                      std::span<const Contact> later) {
    const Body* body = contact.mover->body.Get();
    if (contact.bounced || !body || body->path.size() < 2) return std::nullopt;

    const bool bouncedSince = std::ranges::any_of(
        later, [body](const Contact& next) { return next.bounced && next.mover->body.Get() == body; });
    const bool stillInside =
        contact.other->trigger && GapBetween(contact.mover->WorldShape(), contact.other->WorldShape()).distance <= 0;
    if (stillInside && !bouncedSince) return std::nullopt;

    // The clamp is for a contact at the very end. With three waypoints, 2.0 becomes leg 1 with a
    // share of 1, which is the last waypoint; 1.25 is leg 1 with a share of 0.25.
    const std::size_t leg = std::min(static_cast<std::size_t>(contact.when), body->path.size() - 2);
    const Body::Waypoint& end = body->path[leg + 1];
    const Vec2 position = Mix(body->path[leg].position, end.position, contact.when - static_cast<float>(leg));
    return Motion{position, end.velocity};
}

ContactTracker::Motion ContactTracker::MotionOf(const Body& body) {
    return {body.Position(), body.velocity, body.kinematic};
}

// Compares stamps, not pointers, and accepts either side as the mover. A collider stamped anew
// therefore no longer matches its old touches.
bool ContactTracker::AreTouching(const Collider* a, const Collider* b) const {
    return std::ranges::any_of(touches, [=](const Touch& touch) {
        return (touch.moverStamp == a->stamp && touch.otherStamp == b->stamp) ||
               (touch.moverStamp == b->stamp && touch.otherStamp == a->stamp);
    });
}

bool ContactTracker::Announce(const Delivery& delivery) {
    const Contact& contact = delivery.contact;
    // The raw pointers in `contact` may be used only after this check, as an earlier listener
    // could have destroyed either collider.
    if (!IsLive(delivery.mover) || !IsLive(delivery.other)) return false;
    // A collider that an earlier listener renewed has its contacts found again in the next step.
    if (contact.mover->Stamp() == 0 || contact.other->Stamp() == 0) return false;
    // Checked again because an earlier delivery of this batch may have recorded the same pair.
    if (AreTouching(contact.mover, contact.other)) return false;
    touches.push_back({delivery.mover, delivery.other, contact.mover->stamp, contact.other->stamp});

    if (!delivery.putBackTo || !delivery.body) {
        TellBegun(contact);
        return false;
    }
    Body& body = *delivery.body;
    const Motion afterStep = MotionOf(body);
    body.Owner().SetPosition(delivery.putBackTo->position);
    // Written directly, because `SetVelocity` would also drop an impulse that an earlier listener
    // gave.
    body.velocity = delivery.putBackTo->velocity;
    // Read back after writing, so that only what the listeners do can make a difference below. An
    // added impulse is not part of the motion and does not count as a new course.
    const Motion atContact = MotionOf(body);
    TellBegun(contact);
    if (MotionOf(body) != atContact) return true;

    body.Owner().SetPosition(afterStep.position);
    body.velocity = afterStep.velocity;
    return false;
}
