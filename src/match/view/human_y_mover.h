// Walks a player who is busy with the ball into the ball's lane. It sits on a child of the player and moves only that,
// because the player's own y is its height above the floor.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Human;

class HumanYMover final : public Component {
public:
    float Depth() const { return Owner().LocalPosition().y; }

    void Fields(FieldVisitor& field) override;

    Ref<Human> human;
    bool isTrackingBall = false;  // Set by the AI while it plays for the ball.
    float speedRatio = 0;         // Of the player's running speed.

private:
    void OnStep() override;
    bool IsBusyWithBall() const;
    void SetDepth(float depth);
};

}  // namespace InGame
