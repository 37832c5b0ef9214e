// Fades an object together with everything under it, and decides whether those take touches.
// Nested groups multiply their alphas.
#pragma once

#include "engine/scene/component.h"

class AlphaGroup final : public Component {
public:
    bool ShapesDrawing() const override { return true; }
    void Fields(FieldVisitor& field) override;

    float alpha = 1;
    // Cleared, the controls below still stop a touch but do not react to it.
    bool interactable = true;
    // Cleared, touches pass through to whatever is behind.
    bool blocksTouches = true;
};
