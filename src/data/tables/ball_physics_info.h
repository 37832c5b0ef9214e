// The terms that make up the launch of a hit. Each reads one measure of the contact, turns it into a value between
// its two ends and feeds that to one part of the launch.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

struct BallPhysicsInfo {
    NESTED_ENUM(PhysicsType, ANGLE = 1, FORCE, TORQUE, MULTI_FORCE, MULTI_TORQUE, FORCE_X, FORCE_Y);
    NESTED_ENUM(EnvironmentType, RANDOM = 1, OFFSET_X, OFFSET_Y, OFFSET_CENTER, OFFSET_ANGLE, GLOBAL_X, GLOBAL_Y,
                ATTACKLINE_INSIDE);

    PhysicsType physicsType{};
    EnvironmentType environmentType{};
    // Degrees for an angle, court units a second for a force, degrees a second for a torque; a factor for a multiple.
    float minValue = 0;
    float maxValue = 0;
};

struct BallLaunch {
    Vec2 velocity{};
    float angularVelocity = 0;  // Degrees a second, counter-clockwise.
};

// The terms of one kind of hit, in the order in which they apply.
struct BallPhysicsInfoGroup {
    // `offset` is where on a contact circle of `radius` the ball was met. `velocity_mag` stands in when the terms give
    // no force, `angulerVelocity` when they give no torque. It reads the running mode's court lines.
    BallLaunch CalcVelocity(float radius, Vec2 ballPos, Vec2 offset, float velocity_mag, float angulerVelocity,
                            bool isLeftTeam) const;

    std::vector<BallPhysicsInfo> ballPhysicsInfo;
};
