// A ribbon along the way that its object has come in the last moments. It starts afresh when it is switched on.
// Its sprite, when it has one, is stretched along it with the right side at the head.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/effect_values.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

class Trail final : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    void Draw(DrawContext& context) override;

    // Call it after moving the object by hand, so that no streak joins the two places.
    void Clear() { points.clear(); }

    Sprite sprite;
    float lifetime = 0.3f;
    // In world (or canvas) units, whatever the object's scale.
    float width = 1;
    // Both run from the head (0) to the tail (1). Without keys the ribbon tapers to a point.
    Curve widthOverLength;
    ColorRamp colorOverLength;
    bool emitting = true;
    bool unscaled = false;

private:
    struct Point {
        Vec2 position{};
        double time = 0;
    };

    void ShortenTail();

    std::vector<Point> points;  // From the tail to the head.
    double clock = 0;
};
