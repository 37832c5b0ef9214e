// Cuts everything under its object to the object's rectangle, less the insets.
// The cut is always upright on the screen: a turned mask cuts to its bounding box.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Mask final : public Component {
public:
    bool ShapesDrawing() const override { return true; }
    void Fields(FieldVisitor& field) override;

    // What stays visible, in the object's own coordinates.
    Rect Opening() const;

    Insets insets;
};
