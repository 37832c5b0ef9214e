// The components on the floor's and the net's colliders. They report the live ball's contacts to whichever mode is
// running, and the floor plays the sound of a bounce.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace InGame {

class CourtChecker final : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCourt(const Collision& collision);
    void PlayBounce(const Collider& collider);

    bool isBounceAble = true;
};

class NetChecker final : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace InGame
