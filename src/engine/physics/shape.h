// The geometry of a collider in the world: a point, a segment or a box, thickened by a radius.
// That one form covers circles, capsules and boxes, so every test between two colliders is written once.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

struct Shape {
    Shape Moved(Vec2 offset) const;
    Rect Bounds() const;

    // The nearest point of the shape; `point` itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;

    bool operator==(const Shape&) const = default;

    std::array<Vec2, 4> corners{};
    int cornerCount = 1;
    float radius = 0;
};

// How one shape stands to another.
struct Gap {
    float distance = 0;  // 0 or less when they overlap
    Vec2 direction{};    // towards the other shape; zero when they overlap too deeply to tell
    Vec2 point{};        // the other shape's nearest point
};

Gap GapBetween(const Shape& shape, const Shape& other);

// The share of `move`, 0 to 1, after which `shape` first touches `obstacle`.
std::optional<float> Sweep(const Shape& shape, Vec2 move, const Shape& obstacle);

inline bool Intersect(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline Rect Enclosing(const Rect& rect, Vec2 point) {
    return {{std::min(rect.min.x, point.x), std::min(rect.min.y, point.y)},
            {std::max(rect.max.x, point.x), std::max(rect.max.y, point.y)}};
}
