// A player touches the ball only through its hit colliders, of which this switches on the one that suits the playing
// actions. After a touch they all stay off for a while, so that one touch is reported once.
#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace InGame {

class Human;

class Human_ColliderController final : public Component {
public:
    // Without a collider, all seven.
    void ColliderControl(bool isShow, Collider* collider = nullptr);
    void Show(Collider* collider = nullptr) { ColliderControl(true, collider); }
    void Hide(Collider* collider = nullptr) { ColliderControl(false, collider); }
    void ShowAimUi(bool isShow);
    void CheckShowCollider();

    // After the player's own touch, and after somebody else's.
    void SetDelay() { refreshTime = std::max(refreshTime, refreshDelay); }
    void SetDelayMini() { refreshTime = std::max(refreshTime, refreshDelay2); }
    float GetRefreshTime() const { return refreshTime; }

    void Fields(FieldVisitor& field) override;

    float refreshDelay = 1;
    float refreshDelay2 = 0.25f;
    float refreshDelayJumpToss = 1;
    Ref<Object> objParent;
    Ref<Human> human;
    Ref<Collider> blockingCollider;
    Ref<Collider> slidingCollider;
    Ref<CircleCollider> receiveCollider;
    Ref<CircleCollider> spikeCollider;
    Ref<CircleCollider> spikeNetCollider;
    Ref<CircleCollider> tossCollider;
    Ref<Collider> serveCollider;
    Ref<CapsuleCollider> blockingBodyCollider;
    Ref<CircleCollider> blockingHandCollider;

private:
    void OnFrame() override;

    std::array<Collider*, 7> HitColliders() const;
    Collider* Choose() const;
    bool HasJustJumpTossed() const;

    float refreshTime = 0;
};

}  // namespace InGame
