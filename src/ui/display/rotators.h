// Components that keep their object turning: each of the three angles, times the speed, in degrees a second.
#pragma once

#include "engine/scene/component.h"

class SelfRotator final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Vec3 Direction{};
    float Speed = 0.5f;

private:
    void OnFrame() override;
};

class RectRotate final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    ::Vec3 Vec3{};
    float Speed = 100;
    bool isPlay = true;

private:
    void OnFrame() override;
};
