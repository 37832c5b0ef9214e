// Rows of the tables of scripted flights, which skill shots and jump serves follow in place of physics.
// Every x is given for an attack by the left team; a corner whose x is 0 is unused. `Duration` is in seconds, points
// and radii in court units, `ReflectOffset` is a velocity in court units a second and `ReflectTorqueue` a spin in
// degrees a second.
#pragma once

#include <array>
#include <string>

#include "data/enums/ball_physics_data_key.h"
#include "data/tables/game_data.h"
#include "engine/core/math.h"

struct WaltzCircle {
    Vec2 Corner{};
    float CircleRadius = 0;
    int CircleCount = 0;
    int IsACW = 0;
};

// A cubic Bezier flight. Jump serves find theirs by `ActionType` and `Type`, skills by position.
struct BezierTrajectoryData : GameData {
    static constexpr GameTable kTable = GameTable::BezierTrajectoryData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eBallPhysicsDataKey ActionType{};
    float Duration = 0;
    int Type = 0;  // The contact: 1 (cleanest) to 3, or 4 and 5 for the two rims.
    std::string Ease{kNone};
    float OffsetX = 0;  // The first control point, relative to the ball.
    float OffsetY = 0;
    float CornerX = 0;  // The second control point, on the court.
    float CornerY = 0;
    float DestinationMin = 0;
    float DestinationMax = 0;
    float ReflectOffsetX = 0;
    float ReflectOffsetY = 0;
    float ReflectTorqueueMin = 0;
    float ReflectTorqueueMax = 0;
};

// What the three flights by way of corners share: the columns before their corners, and those after.
struct CornerFlightRow : GameData {
    void LeadingColumns(ColumnVisitor& column);
    void TrailingColumns(ColumnVisitor& column);

    int idx = 0;
    float Duration = 0;
    std::string Ease{kNone};
    float OffsetX = 0;
    float OffsetY = 0;
    float DestinationMin = 0;
    float DestinationMax = 0;
    float ReflectOffsetX = 0;
    float ReflectOffsetY = 0;
};

// A smooth flight through its corners.
struct SplineTrajectoryData : CornerFlightRow {
    static constexpr GameTable kTable = GameTable::SplineTrajectoryData;
    void Columns(ColumnVisitor& column);

    std::array<Vec2, 7> Corners{};
};

// A flight in straight lines from corner to corner.
struct LinearTrajectoryData : CornerFlightRow {
    static constexpr GameTable kTable = GameTable::LinearTrajectoryData;
    void Columns(ColumnVisitor& column);

    std::array<Vec2, 20> Corners{};
};

// A flight that circles at each of its corners.
struct WaltzTrajectoryData : CornerFlightRow {
    static constexpr GameTable kTable = GameTable::WaltzTrajectoryData;
    void Columns(ColumnVisitor& column);

    std::array<WaltzCircle, 3> Circles{};
};
