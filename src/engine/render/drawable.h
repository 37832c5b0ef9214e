// The base of every component that shows something: sprites, images, labels, skeletons, particles.
// Under a canvas drawables appear in tree order. In the world they are sorted by their sorting order, then by
// the depth of their sorting group, then in tree order.
#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class DrawContext;

class Drawable : public Component {
public:
    // Called only for frames that are drawn, so it must not change the game. The context arrives with the
    // material's shading set; applying `color` is up to the drawable.
    virtual void Draw(DrawContext& context) = 0;

    void Fields(FieldVisitor& field) override;
    Drawable* AsDrawable() final { return this; }

    Color color;
    Material material;
    int sortingOrder = 0;
};
