// What goes along with the ball without touching the rules: its shadow, the point that the camera follows, and the
// pointer on its predicted arc.
#pragma once

#include "engine/scene/component.h"

class SpriteView;

namespace InGame {

class BallYMover;

// Lies under the ball in the ball's lane, and fades as the ball rises.
class BallShadow final : public Component {
public:
    static constexpr float MaxShadowAlpha = 0.75f;
    static constexpr float AlphaPerDistance = 0.03f;

    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

    Ref<Object> Tr_Ball;
    Ref<BallYMover> ballYMover;
    bool IsAlphaToDistance = true;
    float Distance = 0;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnLateFrame() override;

    Ref<SpriteView> sprite;
    float floorY = 0;  // As of the last step.
};

class BallTracking final : public Component {
public:
    void Fields(FieldVisitor& field) override { field.Optional("target", target); }
    bool OnlyShows() const override { return true; }

    Ref<Object> target;  // The match ball when unset.
    Vec2 prevPosition{};

private:
    void OnFrame() override;
};

// On each enable it goes to the dot at the share `alpha` of the ball's way down to the receive height.
class TrajectoryPointer final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float alpha = 0;
    float timeStamp = 0;  // Seconds from one dot to the next.

private:
    void OnEnable() override;
};

}  // namespace InGame
