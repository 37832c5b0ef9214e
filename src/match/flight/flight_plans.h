// Turns a row of one of the four flight tables into the path of one shot.
// The rows are written for the left team, so a shot of the right team flies their mirror image.
#pragma once

#include "data/tables/flight_rows.h"
#include "match/flight/flight_path.h"

namespace InGame {

struct Shot {
    Vec2 Mirrored(Vec2 point) const { return {isLeftTeam ? point.x : -point.x, point.y}; }

    Vec2 start{};
    bool isLeftTeam = true;
};

// Each draws its landing spot.
FlightPath PlanFlight(const BezierTrajectoryData& row, Shot shot, const FlightEasings& easings);
FlightPath PlanFlight(const SplineTrajectoryData& row, Shot shot, const FlightEasings& easings);
FlightPath PlanFlight(const LinearTrajectoryData& row, Shot shot, const FlightEasings& easings);
FlightPath PlanFlight(const WaltzTrajectoryData& row, Shot shot, const FlightEasings& easings);

}  // namespace InGame
