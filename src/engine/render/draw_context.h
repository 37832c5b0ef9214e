// What a drawable draws with. Coordinates are the drawable's own; the context adds its transform, the camera or
// canvas, the inherited alpha and the masks, so the same code draws in the world and in the interface.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

class Batch;

struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};  // 0..1 across the whole sprite, y up.
    Color color;
};

// Where a drawable stands in the frame, as its ancestors decide.
struct Placement {
    Affine toPixels;  // From the drawable's own coordinates to screen pixels.
    Affine view;      // From world (or canvas) coordinates to screen pixels.
    Rect clip;        // In screen pixels.
    float alpha = 1;
    bool onScreenCanvas = false;
};

class DrawContext {
public:
    // A sprite at its own size, looked up once for a figure that draws it many times in a frame.
    struct Prepared {
        Texture* texture = nullptr;
        Rect texels;
        Rect area;
        bool shows = false;
    };

    DrawContext(Batch& batch, const Placement& placement) : batch(batch), placement(placement) {}

    // These three hold for the rest of this drawable's drawing. Copy the context to keep the old state.
    void SetShading(const Shading& value) { shading = value; }
    // Takes coordinates as world (or canvas) positions, for what is left behind by a moving object.
    void UseWorldSpace() { placement.toPixels = placement.view; }
    void ClipTo(const Rect& area);

    // Stretches the sprite over the area. An area whose corners are swapped mirrors it.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color);
    // The sprite at its own size around its pivot, moved by `transform`.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color color);
    static Prepared Prepare(const Sprite& sprite);
    // Draws exactly what `DrawSprite` with a transform would.
    void DrawPrepared(const Prepared& sprite, const Affine& transform, Color color);
    // The same with `toPixels` times the transform, for a caller that draws several sprites in one place.
    void DrawPreparedInPixels(const Prepared& sprite, const Affine& toPixels, Color color);
    // Only `part` (0..1, y up) of what `DrawSprite` would draw over the area.
    void DrawPart(const Sprite& sprite, const Rect& area, const Rect& part, Color color);
    // Stretches the middle and keeps the sprite's border, `borderScale` units per design pixel.
    void DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale = 1);
    // Repeats the sprite from the area's bottom left corner.
    void DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color);
    // Three vertices a triangle.
    void DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices);
    // Texels (counted from the top left) of a texture that no sprite describes.
    void DrawTexels(Texture& texture, const Rect& texels, const Rect& area, Color color);

    const Placement& Where() const { return placement; }
    const Shading& CurrentShading() const { return shading; }
    // Screen pixels per unit along the longer axis.
    float PixelScale() const;
    bool IsVisible(const Rect& area) const;

private:
    void DrawRepeating(const Sprite& sprite, const Rect& area, const Rect& uv, Color color);
    static Prepared Window(const Sprite& sprite, const Rect& area, const Rect& uv);
    void DrawWindow(const Sprite& sprite, const Affine& toPixels, const Rect& area, const Rect& uv, Color color);
    void DrawQuad(Texture* texture, const Rect& texels, const Affine& toPixels, const Rect& area, Color color);

    Batch& batch;
    Placement placement;
    Shading shading;
};
