// Shows a sprite at its object's position, around the sprite's pivot. On an object that has a size it fills the
// object's rectangle instead, keeping the sprite's border; without a sprite it fills it with plain colour.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

class SpriteView final : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void Draw(DrawContext& context) override;

    // What it covers, in the object's own coordinates and before flipping.
    Rect Bounds() const;

    Sprite sprite;
    float pixelsPerUnit = 100;
    // Fills the rectangle by repeating, not by stretching.
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;
};
