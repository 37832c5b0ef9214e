// What the cannon mini-game knows of one ball of its pool: whether it has been spiked and for how much damage.
// The ball goes back to the pool when its time is up, it leaves the screen or it hits a monster.
#pragma once

#include "data/enums/ball_physics_data_key.h"
#include "engine/scene/component.h"

namespace InGame {

class Bullet final : public Component {
public:
    // Does nothing while a timer runs.
    void StartTimer(float seconds, Callback action);
    void StopTimer() { std::exchange(timer, {}).Stop(); }

    bool isOnDamage = false;
    bool isSpecial = false;
    int loss = 0;  // Landings since the spike.
    int damage = 0;
    float accuracy = 0;  // 1 in the middle of the hand.
    Ref<Object> trail;
    Ref<Object> special;
    eBallPhysicsDataKey actionType = eBallPhysicsDataKey::Max;

private:
    void OnEnable() override { actionType = eBallPhysicsDataKey::Max; }
    void OnStep() override;

    RoutineHandle timer;
};

}  // namespace InGame
