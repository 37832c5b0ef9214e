// Bobs its object: up by `moveDistance` in `moveTime` seconds, down again in as many, at a steady speed.
#pragma once

#include "engine/scene/component.h"

class RQmove final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float moveDistance = 5;
    float moveTime = 2;

private:
    void OnStart() override { originalPosition = Owner().Position(); }
    void OnFrame() override;

    Vec2 originalPosition{};
    float elapsedTime = 0;
    bool movingUp = true;
};
