// Keeps the world drawables under its object together: they are sorted among themselves, and the group takes one
// place, by its own sorting order and depth, among everything else.
#pragma once

#include "engine/scene/component.h"

class SortingGroup final : public Component {
public:
    bool ShapesDrawing() const override { return true; }
    void Fields(FieldVisitor& field) override;

    float Depth() const { return depth + (depthFromHeight ? Owner().Position().y : 0); }

    int sortingOrder = 0;
    // Within one sorting order, the deeper is drawn first. What is in no group has depth 0.
    float depth = 0;
    // For things standing on a floor that is seen from above: the higher up, the further back.
    bool depthFromHeight = false;
};
