// Rows of the tables of special skills: the shots themselves, the teammates who charge them, and the odds of digging
// one.
#pragma once

#include <string>

#include "data/enums/grade.h"
#include "data/tables/game_data.h"

// The skill of one unit at one grade. A player without a row has no skill.
struct SkillData : GameData {
    static constexpr GameTable kTable = GameTable::SkillData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int UnitIdx = 0;
    eGrade Grade{};
    float Gauge = 0;  // Added per spike. The gauge is full at 1.
    // Seconds.
    float BlockOutDuration = 0;
    float ChargeDuration = 0;
    float EmissionDuration = 0;
    float FlashDuration = 0;
    std::string CastingFxName{kNone};
    std::string TrailFxName{kNone};
    std::string GroundFxName{kNone};
    int IsGroundMatch = 0;  // 1: the landing effect points at the spiker.
    std::string LoadFxName{kNone};
    std::string LoadOnceFxName{kNone};
    std::string LoadOnceSfxName{kNone};
    std::string BlockOutSfxName{kNone};
    std::string ChargeSfxName{kNone};
    std::string EmissionSfxName{kNone};
    std::string FlashSfxName{kNone};
    std::string GroundSfxName{kNone};
    std::string TrajectoryType{kNone};  // The name of an eTrajectory: which table holds the flight.
    int TrajectoryIdx = 0;
    int IsScoreSlow = 0;  // 1: a scoring shot ends in slow motion.
};

// What a unit's spikes, tips and blocks add to the gauge of its team's first player.
struct SkillSupportGuageData : GameData {
    static constexpr GameTable kTable = GameTable::SkillSupportGuageData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int UnitIdx = 0;
    eGrade Grade{};
    float Ratio = 0;
};

// The probability that an AI defender who reaches a skill shot in time digs it.
struct SkillDefenceData : GameData {
    static constexpr GameTable kTable = GameTable::SkillDefenceData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eGrade DefGrade{};
    eGrade AtkGrade{};
    float Ratio = 0;
};
