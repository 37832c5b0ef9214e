// The colliders of a player that report in their own way: the hands of a block, and the soles that feel the floor.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace InGame {

class Human;

// Reports what enters its object's collider as a hard block of the player above it.
class Human_SubCollider final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Human> human;
};

// Reports only the floor, so that it can stay on all the time. Its object needs a body of its own, or the player
// would take the ball rolling over its feet for a touch.
class Human_FloorSensor final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace InGame
