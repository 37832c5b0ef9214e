// Lays a dive towards the net down short of it. The court stops a diving player at its net line, but the body then
// stretches on from there, across the centre line and under the near post. Only the picture gives way: this sits on
// the drawn child of the player, beside the depth mover, and the player and its colliders stay where the rules put
// them.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Human;

class HumanDiveGap final : public Component {
public:
    // How far the picture stands back from the player, along its facing.
    float Gap() const { return -Owner().LocalPosition().x; }

    void Fields(FieldVisitor& field) override;

    Ref<Human> human;
    float clearance = 0;  // Between the net and the hands or head of a diver who faces it.
    // In court units a second. The picture gives way while the body leaps, and rejoins the player while it gets up, so
    // that it stands where the rules have it before anything else plays.
    float giveWaySpeed = 0;
    float returnSpeed = 0;
    float getUpSeconds = 0;  // The end of the dive's time on the floor in which the body gets up.

private:
    void OnStep() override;
    float WantedGap() const;
};

}  // namespace InGame
