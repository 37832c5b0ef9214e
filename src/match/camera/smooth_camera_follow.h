// The match camera. It follows its target sideways, keeps the floor at one height of the view, and zooms with the
// phase of the rally: wide for the serve, close on the set, wider for the attack, closest on a hard block.
// It sits on the camera's parent, so that the camera itself is free to shake.
#pragma once

#include "engine/scene/component.h"

class Camera;

namespace InGame {

class GameTemplate_VsMode;
class Human;

class SmoothCameraFollowWithSizeAdjustment final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

    Ref<Object> target;
    float smoothTime = 0.3f;  // Seconds.
    Vec2 offset{};
    float cameraSizeSpeed = 3;  // Each frame takes this times its length of the way to the new size.
    float minXBoundary = -20;
    float maxXBoundary = 20;
    float screenHeightPercentage = 1;  // The camera's height as a share of half the view's.

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float FrameServe(const GameTemplate_VsMode& game, float x);
    void MoveTowards(float x);
    void ZoomTowards(float size);

    Ref<Camera> camera;
    float velocity = 0;
    Ref<Human> jumpingServeHuman;  // The server, until it has come down from its jump.
};

}  // namespace InGame
