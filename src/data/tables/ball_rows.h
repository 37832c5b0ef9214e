// Rows of the tables that say how the ball leaves each kind of hit and what it looks like on its way.
#pragma once

#include <string>

#include "data/enums/ball_physics_data_key.h"
#include "data/tables/ball_physics_info.h"
#include "data/tables/game_data.h"

// One term of a hit's launch. The rows of one `ActionType` form a BallPhysicsInfoGroup.
struct BallPhysicsData : GameData {
    static constexpr GameTable kTable = GameTable::BallPhysicsData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eBallPhysicsDataKey ActionType{};
    BallPhysicsInfo::PhysicsType PhysicsType{};
    BallPhysicsInfo::EnvironmentType EnvironmentType{};
    // By `PhysicsType`: degrees above the horizontal, court units a second, degrees a second, or a factor.
    float MinValue = 0;
    float MaxValue = 0;
};

// The effects of one kind of hit.
struct BallFxData : GameData {
    static constexpr GameTable kTable = GameTable::BallFxData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eBallPhysicsDataKey ActionType{};
    std::string FxHit{kNone};
    std::string FxTrail{kNone};
    std::string FxSonic{kNone};
    std::string FxGround{kNone};
    std::string FxTrail_Def{kNone};  // The trail in training and tutorial matches.
    std::string FxHit_Def{kNone};
};
