// The root of a piece of interface, whose descendants are drawn in tree order.
// A screen canvas covers the screen, in front of the world; its coordinates are design pixels from the screen's
// centre. A canvas inside another one is lifted out and sorted among the others by its own sorting order.
#pragma once

#include "engine/scene/component.h"

class Canvas final : public Component {
public:
    bool ShapesDrawing() const override { return true; }
    void Fields(FieldVisitor& field) override;
    void OnEnable() override;

    // Gives an outermost screen canvas the size of the screen.
    void FitScreen();

    int sortingOrder = 0;
    // An outermost canvas with this set stands in the world, where it is sorted like a sprite.
    bool worldSpace = false;
};
