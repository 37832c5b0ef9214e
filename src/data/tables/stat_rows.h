// Rows of the tables that turn a player's four stats into levels, speeds, reach and team hit points.
// Ranges include both ends, and a range row's `idx` is the level. Threshold tables ascend.
#pragma once

#include <string>

#include "data/enums/ball_physics_data_key.h"
#include "data/tables/game_data.h"

// The kinds of hit that a range of attack values makes.
struct StatAttackData : GameData {
    static constexpr GameTable kTable = GameTable::StatAttackData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int StatusMin = 0;
    int StatusMax = 0;
    eBallPhysicsDataKey Serve_ActionType{};
    eBallPhysicsDataKey JumpServe_ActionType{};
    eBallPhysicsDataKey JumpSpikeServe_ActionType{};
    eBallPhysicsDataKey SpikeNormal_ActionType{};
    eBallPhysicsDataKey SpikeNet_ActionType{};
    eBallPhysicsDataKey SpikePaint_ActionType{};
};

// A range of defence values.
struct StatDefenseData : GameData {
    static constexpr GameTable kTable = GameTable::StatDefenseData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int StatusMin = 0;
    int StatusMax = 0;
};

// The take-off speeds of a range of jump values.
struct StatJumpData : GameData {
    static constexpr GameTable kTable = GameTable::StatJumpData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int StatusMin = 0;
    int StatusMax = 0;
    std::string Toss{kNone};
    // Court units a second.
    float JumpPow = 0;
    float BlockMaxJumpPow = 0;
};

// The running speed of a range of speed values.
struct StatSpeedData : GameData {
    static constexpr GameTable kTable = GameTable::StatSpeedData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int StatusMin = 0;
    int StatusMax = 0;
    float MoveSpd = 0;  // Court units a second.
};

// The weights of a receive's four outcomes, by defence level minus attack level.
struct StatDefRateData : GameData {
    static constexpr GameTable kTable = GameTable::StatDefRateData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int CompMin = 0;
    int CompMax = 0;
    int HpType = 0;  // The team's hit points: 0 from 70 %, 1 from 30 %, 2 below.
    int ReceiveBall1_Lv1_Rate = 0;
    int ReceiveBall1_Lv2_Rate = 0;
    int ReceiveBall1_Lv3_Rate = 0;
    int Receive_Out = 0;
    int SlidingDamage = 0;
};

// A spike technique, found by `idx`.
struct TechniqueInfo : GameData {
    static constexpr GameTable kTable = GameTable::TechniqueInfo;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Technique{kNone};
    int AddIdx = 0;  // Attack levels gained.
};

// How tiredness cuts an AI player's will to slide. The first row that reaches the team's hit points applies.
struct SlidingInfo : GameData {
    static constexpr GameTable kTable = GameTable::SlidingInfo;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    float Hp = 0;
    float Down = 0;
};

// The size of the middle blocker's block, by defence.
struct BlockingcollatorData : GameData {
    static constexpr GameTable kTable = GameTable::BlockingcollatorData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int DefenseStatusMin = 0;
    // Court units.
    float Handcollator = 0;       // The radius of the hands.
    float cylinderXcollator = 0;  // The width and height of the body.
    float cylinderYcollator = 0;
};

// Hit points regained between rallies, by the setter's attack.
struct AttackTeamHPData : GameData {
    static constexpr GameTable kTable = GameTable::AttackTeamHPData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int SAttackStatus = 0;
    float Recovery_win = 0;
    float Recovery_Lose = 0;
};

// A team's maximum hit points, by the setter's jump.
struct JumpTeamHPmaxData : GameData {
    static constexpr GameTable kTable = GameTable::JumpTeamHPmaxData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int SJumpStatus = 0;
    float Maxhp = 0;
};
