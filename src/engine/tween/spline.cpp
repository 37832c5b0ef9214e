/*
 * Draws a smooth path through its knots and walks it at even speed. The constructor samples the
 * path once into a table of running lengths; Evaluate looks up a share of the total there and
 * turns it back into a position for PointAt, whose whole part is the segment and whose fraction is
 * the place within it.
 */
#include "engine/tween/spline.h"

#include "engine/core/error.h"

namespace {

constexpr int kSamplesPerSegment = 32;

}  // namespace

Spline::Spline(std::vector<Vec2> points) : knots(std::move(points)), lengths{0} {
    if (knots.empty()) throw Error("a spline needs a knot");
    // Equal neighbours would make a segment without length or direction. Knots that only meet
    // again later stay, so a path may close.
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());

    Vec2 previous = knots.front();
    // A single knot leaves the table at {0} and never reaches PointAt, which needs two.
    for (std::size_t sample = 1; sample <= (knots.size() - 1) * kSamplesPerSegment; ++sample) {
        const Vec2 point = PointAt(static_cast<float>(sample) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Spline::Evaluate(float share) const {
    const float length = Clamp01(share) * lengths.back();
    const auto next = std::ranges::upper_bound(lengths, length);
    // Reached at the full length, and for any share when there is a single knot.
    if (next == lengths.end()) return knots.back();

    // If `next` is entry 17 and the length lies midway between entries 16 and 17, the sample is
    // 16.5 and the position about 0.516, just past the middle of the first segment.
    const float sample = static_cast<float>(next - lengths.begin() - 1) + InverseLerp(*(next - 1), *next, length);
    return PointAt(sample / kSamplesPerSegment);
}

// Halfway between the ways in and out. Unlike the chord between the neighbours, this never makes a short segment
// beside a long one loop.
Vec2 Spline::DirectionAt(std::size_t knot) const {
    // An end knot has a way on one side only, and the zero vector leaves the sum to that side.
    const Vec2 in = knot > 0 ? Normalized(knots[knot] - knots[knot - 1]) : Vec2{};
    const Vec2 out = knot + 1 < knots.size() ? Normalized(knots[knot + 1] - knots[knot]) : Vec2{};
    return Normalized(in + out);
}

Vec2 Spline::PointAt(float position) const {
    // The last knot belongs to the end of the last segment: with three knots, position 2 is
    // segment 1 at t = 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(position), knots.size() - 2);
    const Vec2 start = knots[segment];
    const Vec2 end = knots[segment + 1];
    const float t = position - static_cast<float>(segment);
    const float rest = 1 - t;
    const Vec2 bend = DirectionAt(segment) * rest - DirectionAt(segment + 1) * t;
    // The bend grows with this segment's own length, so a long neighbour cannot swing a short one
    // wide.
    return Mix(start, end, t * t * (3 - 2 * t)) + bend * (Distance(start, end) * t * rest);
}
