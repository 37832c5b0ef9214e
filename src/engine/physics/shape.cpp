/*
 * Measures the gap between two convex shapes and sweeps one towards another. Box2D measures only
 * the cores spanned by the corners; the radii are taken off afterwards. `ClosestPoint` and `Sweep`
 * both build on `GapBetween`.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

namespace {

// A sweep closes in on its obstacle without ever arriving; this near counts as there.
constexpr float kSweepTolerance = 1e-4f;
constexpr int kMaxSweepRounds = 32;

std::array<b2Vec2, 4> CornersOf(const Shape& shape) {
    std::array<b2Vec2, 4> corners;
    std::ranges::transform(shape.corners, corners.begin(), [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
    return corners;
}

}  // namespace

Shape Shape::Moved(Vec2 offset) const {
    Shape moved = *this;
    for (int i = 0; i < cornerCount; ++i) moved.corners[i] += offset;
    return moved;
}

Rect Shape::Bounds() const {
    Rect core{corners[0], corners[0]};
    for (int i = 1; i < cornerCount; ++i) core = Enclosing(core, corners[i]);
    return {core.min - radius, core.max + radius};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    // The point is measured as a shape with a single corner; one inside the shape or on its edge
    // is its own closest point.
    const Gap gap = GapBetween({.corners = {point}}, *this);
    return gap.distance > 0 ? gap.point : point;
}

Gap GapBetween(const Shape& shape, const Shape& other) {
    const std::array<b2Vec2, 4> corners = CornersOf(shape);
    const std::array<b2Vec2, 4> otherCorners = CornersOf(other);
    b2DistanceInput input;
    input.proxyA.Set(corners.data(), shape.cornerCount, 0);
    input.proxyB.Set(otherCorners.data(), other.cornerCount, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput cores;
    b2Distance(&cores, &cache, &input);

    const Vec2 nearest{cores.pointB.x, cores.pointB.y};
    const Vec2 direction = Normalized(nearest - Vec2{cores.pointA.x, cores.pointA.y});
    // Rounded shapes that overlap give a negative distance: two circles of radius 0.5 with centres
    // 0.8 apart give -0.2. Overlapping shapes without a radius give 0, so callers test for an
    // overlap with `<= 0`.
    return {cores.distance - shape.radius - other.radius, direction, nearest - direction * other.radius};
}

// Both shapes are convex, so moving up to the line that separates them can never skip a touch.
std::optional<float> Sweep(const Shape& shape, Vec2 move, const Shape& obstacle) {
    float share = 0;
    for (int round = 0; round < kMaxSweepRounds && share <= 1; ++round) {
        const Gap gap = GapBetween(shape.Moved(move * share), obstacle);
        if (gap.distance <= kSweepTolerance) return share;
        const float approach = Dot(move, gap.direction);
        if (approach <= 0) break;
        // Dividing by the speed of approach gives the share that closes the gap if the direction
        // holds. With a gap of 4 and a move of 10 straight at the obstacle, the share becomes 0.4;
        // past 1, the move ends before any touch.
        share += gap.distance / approach;
    }
    return std::nullopt;
}
