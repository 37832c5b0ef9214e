// A smooth path through a list of knots, each taking its tangent from its neighbours.
// It is walked by length, so a steady parameter gives a steady speed however the knots are spaced.
#pragma once

#include <vector>

#include "engine/core/math.h"

class Spline {
public:
    // Needs at least one knot.
    explicit Spline(std::vector<Vec2> knots);

    // The point at that share of the length: the first knot at 0 and below, the last at 1 and above.
    Vec2 Evaluate(float share) const;

private:
    Vec2 DirectionAt(std::size_t knot) const;
    // `position` counts knots: 1.5 lies between the second and the third.
    Vec2 PointAt(float position) const;

    std::vector<Vec2> knots;
    std::vector<float> lengths;  // from the start to each of the evenly spaced samples
};
