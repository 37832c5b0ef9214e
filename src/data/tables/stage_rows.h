// Rows of the tables of single-player matches: the stages and their opponents, the daily challenge and the mirror
// match.
#pragma once

#include <array>
#include <string>

#include "data/enums/grade.h"
#include "data/enums/money_type.h"
#include "data/enums/position_type.h"
#include "data/tables/game_data.h"

// A stage.
struct StageData : GameData {
    static constexpr GameTable kTable = GameTable::StageData;
    void Columns(ColumnVisitor& column);

    // The StageUnitData rows of the opponents, and the points added to their stats, by position.
    std::array<int, kPositionCount> Team() const { return {Team_0, Team_1, Team_2}; }
    std::array<int, kPositionCount> StatBonus() const { return {Stat_Team_0, Stat_Team_1, Stat_Team_2}; }

    int idx = 0;
    int Chaper = 0;
    int Stage = 0;
    int Map = 0;
    int Team_0 = 0;
    int Team_1 = 0;
    int Team_2 = 0;
    std::string Team_name{kNone};
    eMoneyType Reward_type_first{};
    int Reward_count_first = 0;
    eMoneyType Reward_type{};
    int Reward_count = 0;
    int Price_retry = 0;
    int Score_End = 0;
    int Star1Diff = 0;  // The winning margin that each star needs.
    int Star2Diff = 0;
    int Star3Diff = 0;
    int Score_player = 0;
    int Score_enemy = 0;
    int Stat_Team_0 = 0;
    int Stat_Team_1 = 0;
    int Stat_Team_2 = 0;
};

// An opponent.
struct StageUnitData : GameData {
    static constexpr GameTable kTable = GameTable::StageUnitData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    ePositionType PositionType{};
    std::string Name{kNone};
    int CostumeSet = 0;  // Also the figure's number for skin and eyes.
    int Stat_atk = 0;
    int Stat_def = 0;
    int Stat_jmp = 0;
    int Stat_spd = 0;
    float Stat_skill_per = 0;
    int Ability = 0;
    int Skill = 0;
    int AiRateIdx = 0;
};

// A level of the daily challenge.
struct ChallengeData : GameData {
    static constexpr GameTable kTable = GameTable::ChallengeData;
    void Columns(ColumnVisitor& column);

    // The StageUnitData rows of the opponents, and the points added to their stats, by position.
    std::array<int, kPositionCount> Team() const { return {Team_0, Team_1, Team_2}; }
    std::array<int, kPositionCount> StatBonus() const { return {Stat_Team_0, Stat_Team_1, Stat_Team_2}; }

    int idx = 0;
    int Level = 0;
    int Map = 0;
    int Team_0 = 0;
    int Team_1 = 0;
    int Team_2 = 0;
    eMoneyType Reward_type{};
    int Reward_count = 0;
    int Reward_count_hot_time = 0;
    int Score_End = 0;
    int Score_player = 0;
    int Score_enemy = 0;
    int Stat_Team_0 = 0;
    int Stat_Team_1 = 0;
    int Stat_Team_2 = 0;
    int Idx_0 = 0;  // The unit and grade that the opposing spiker plays as, which decide its skill.
    eGrade Grade_0{};
};

// A match against a copy of the player's own team.
struct MirrorData : GameData {
    static constexpr GameTable kTable = GameTable::MirrorData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int Map = 0;
    eMoneyType Reward_type{};
    int Reward_count = 0;
    int Score_End = 0;
    int Score_player = 0;
    int Score_enemy = 0;
};
