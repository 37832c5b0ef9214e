/*
 * Turns a table row into a FlightPath in two steps: Begin fills in the curve, the duration and the
 * landing x, then PlanFlight adds a shape that maps progress to a point in the world. The landing
 * x has to be drawn first, because the last point of the shape is built from it. Corners and
 * offsets are mirrored for the right team, while the shot's start is already in world coordinates.
 * The shapes capture copies of their points, so a path needs neither the row nor the shot later.
 */
#include "match/flight/flight_plans.h"

#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/spline.h"

namespace InGame {

namespace {

// A circle starts at its leftmost point, as seen by the attacker.
constexpr float kCircleStartAngle = 180;

// An x of exactly 0 marks a corner as not filled in, whatever its y holds.
bool IsPresent(Vec2 corner) { return corner.x != 0; }

// All but the shape.
template <class Row>
FlightPath Begin(const Row& row, Shot shot, const FlightEasings& easings) {
    FlightPath path;
    path.curve = easings.Named(row.Ease);
    path.duration = row.Duration;
    // Drawn in the row's coordinates and mirrored afterwards: a draw of 4 lands at 4 for the left
    // team and at -4 for the right.
    path.dropX = shot.Mirrored({SharedRandom().Range(row.DestinationMin, row.DestinationMax), 0}).x;
    return path;
}

// `second` must already be in world coordinates; only the corners are mirrored here. An absent
// corner is skipped and later ones still count.
std::vector<Vec2> Waypoints(Shot shot, Vec2 second, std::span<const Vec2> corners, float dropX) {
    std::vector<Vec2> points{shot.start, second};
    for (const Vec2 corner : corners) {
        if (IsPresent(corner)) points.push_back(shot.Mirrored(corner));
    }
    points.emplace_back(dropX, 0);
    return points;
}

}  // namespace

FlightPath PlanFlight(const BezierTrajectoryData& row, Shot shot, const FlightEasings& easings) {
    FlightPath path = Begin(row, shot, easings);
    const Vec2 start = shot.start;
    // The offset is relative to the start, but the corner is a point of its own. From a start of
    // (4, 1), an offset of (1, 2) leads to (5, 3) for the left team and (3, 3) for the right.
    const Vec2 lead = start + shot.Mirrored({row.OffsetX, row.OffsetY});
    const Vec2 corner = shot.Mirrored({row.CornerX, row.CornerY});
    const Vec2 dest{path.dropX, 0};
    path.shape = [=](float progress) { return CalcBezier(start, lead, corner, dest, progress); };
    return path;
}

FlightPath PlanFlight(const SplineTrajectoryData& row, Shot shot, const FlightEasings& easings) {
    FlightPath path = Begin(row, shot, easings);
    const Vec2 lead = shot.start + shot.Mirrored({row.OffsetX, row.OffsetY});
    const Spline spline(Waypoints(shot, lead, row.Corners, path.dropX));
    path.shape = [spline](float progress) { return spline.Evaluate(progress); };
    return path;
}

FlightPath PlanFlight(const LinearTrajectoryData& row, Shot shot, const FlightEasings& easings) {
    FlightPath path = Begin(row, shot, easings);
    // The start counts twice, so the ball hangs there for a moment.
    const std::vector<Vec2> points = Waypoints(shot, shot.start, row.Corners, path.dropX);
    path.shape = [points](float progress) { return CalcLinear(points, progress); };
    return path;
}

// Built as the attacker sees it and mirrored point by point, so that the circles are mirrored too.
FlightPath PlanFlight(const WaltzTrajectoryData& row, Shot shot, const FlightEasings& easings) {
    FlightPath path = Begin(row, shot, easings);
    Vec2 anchor{row.OffsetX, row.OffsetY};
    // Mirroring twice gives the same point again, so this takes the world start back into the
    // attacker's view.
    std::vector<WaltzData> stretches{{shot.Mirrored(shot.start), anchor}};
    for (const WaltzCircle& circle : row.Circles) {
        // Unlike in Waypoints, the first absent corner ends the list, and circles after it are
        // dropped.
        if (!IsPresent(circle.Corner)) break;
        stretches.emplace_back(anchor, circle.Corner);
        stretches.emplace_back(circle.Corner, kCircleStartAngle, circle.CircleRadius,
                               static_cast<float>(circle.CircleCount), circle.IsACW == 1);
        anchor = circle.Corner;
    }
    const Vec2 lastAnchor = stretches.back().position;
    // Begin has already mirrored dropX, so it is mirrored back here; the shape mirrors its result
    // once more on the way out.
    stretches.emplace_back(lastAnchor, shot.Mirrored({path.dropX, 0}));
    path.shape = [stretches, shot](float progress) { return shot.Mirrored(CalcWaltz(stretches, progress)); };
    return path;
}

}  // namespace InGame
