// Rows of the tables that describe the playable units: who they are, what grades give and cost, the abilities they
// roll, how they play on their own, and the collections they form.
#pragma once

#include <array>
#include <string>

#include "data/enums/grade.h"
#include "data/enums/position_type.h"
#include "data/enums/status_type.h"
#include "data/tables/game_data.h"

// A unit. Its position in the table is its index everywhere else.
struct UnitData : GameData {
    static constexpr GameTable kTable = GameTable::UnitData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int Uidx = 0;
    ePositionType PositionType{};
    eGrade Grade{};  // The grade it starts at.
    int Skill = 0;
    int CostumeSet = 0;
    std::string Name{kNone};
    std::string MiniName{kNone};
    std::string Explain{kNone};
    std::string Thumbnail{kNone};
    std::string Member{kNone};
    std::string Face{kNone};
    std::string Illust{kNone};
    std::string PieceIcon{kNone};
    int Lobby_IsFlip = 0;
    float Gacha_X = 0;
    float Gacha_Y = 0;
    float Gacha_W = 0;
    float Gacha_H = 0;
    float InEnd_X = 0;  // The illustration on the quick-wipe loading screen.
    float InEnd_Y = 0;
    float InEnd_W = 0;
    float InEnd_H = 0;
    float load_X = 0;  // The illustration on the match-loading screen.
    float load_Y = 0;
    float load_W = 0;
    float load_H = 0;
    int load_Dir = 0;  // 1: that screen's right-hand layout.
};

// A grade, at the position of its value.
struct UnitGradeData : GameData {
    static constexpr GameTable kTable = GameTable::UnitGradeData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eGrade Grade{};
    int Stat_basic = 0;
    int Stat_max = 0;
    int Piece = 0;  // Pieces and gold spent to leave this grade.
    int Gradeup_cost = 0;
    int Stat_basic_cost = 0;
    int Stat_add_cost = 0;
    int Stat_max_level = 0;
};

// An ability that units of one position can roll.
struct UnitAbilityData : GameData {
    static constexpr GameTable kTable = GameTable::UnitAbilityData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    ePositionType PositionType{};
    eGrade Grade{};
    eStatusAndAiRateType StatusType{};
    float StatusValue = 0;
    float Power = 0;
    int Rate = 0;
};

// How much each stat counts toward the power of a position.
struct UnitPowerScaleData : GameData {
    static constexpr GameTable kTable = GameTable::UnitPowerScaleData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    ePositionType PositionType{};
    float AtkRatio = 0;
    float DefRatio = 0;
    float JmpRatio = 0;
    float SpdRatio = 0;
};

// The AiRateData row that a unit plays with at each grade.
struct UnitGradeAiRateData : GameData {
    static constexpr GameTable kTable = GameTable::UnitGradeAiRateData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int UnitIdx = 0;
    std::array<int, kGradeCount> AiRateIdx{};  // By grade: columns AiRateIdx_GradeD to AiRateIdx_GradeSSS.
};

// The probabilities with which an AI player chooses each action.
struct AiRateData : GameData {
    static constexpr GameTable kTable = GameTable::AiRateData;
    void Columns(ColumnVisitor& column);

    // The column of that rate, whose order differs from the enumeration's; -1 for `Max`.
    float Rate(eAiRateType type) const;

    int idx = 0;
    float SpikePer = 0;
    float SlidingPer = 0;
    float DirectPer = 0;
    float BlockingPer = 0;
    float PaintPer = 0;
    float PaintAtkPer = 0;
    float DoubleAtkPer = 0;
    float JumpTossPer = 0;
    float FastAtkPer = 0;
    float BackAtkPer = 0;
};

// Three units that give a bonus once each is owned at its grade.
struct CollectionData : GameData {
    static constexpr GameTable kTable = GameTable::CollectionData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Name{kNone};
    int UnitIdx1 = 0;
    eGrade UnitGrade1{};
    int UnitIdx2 = 0;
    eGrade UnitGrade2{};
    int UnitIdx3 = 0;
    eGrade UnitGrade3{};
    int CollectionStatusIdx = 0;
};

// The bonus of a collection.
struct CollectionStatusData : GameData {
    static constexpr GameTable kTable = GameTable::CollectionStatusData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Name{kNone};
    ePositionType PositionType{};  // `Max` stands for the whole team.
    eStatusAndAiRateType StatusType{};
    float StatusValue = 0;
    int Power = 0;
};
