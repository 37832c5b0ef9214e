// Rows of the tables that hand out goods: draws, missions and the three attendance rewards.
#pragma once

#include <array>
#include <string>

#include "data/enums/gacha_type.h"
#include "data/enums/mission_type.h"
#include "data/enums/money_type.h"
#include "data/tables/game_data.h"

struct AttendanceChoice {
    eMoneyType MoneyType{};
    int SubMoneyType = 0;
    int Value = 0;
    int Rate = 0;
};

// One result of a draw.
struct GachaData : GameData {
    static constexpr GameTable kTable = GameTable::GachaData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eGachaType GachaType{};
    int PieceIdx = 0;  // The unit.
    int PieceCount = 0;
    int Rate = 0;  // Never drawn below 1.
};

// A daily or weekly mission.
struct MissionData : GameData {
    static constexpr GameTable kTable = GameTable::MissionData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Desc{kNone};
    eMissionCycleType CycleType{};
    eMissionType MissionType{};
    int MissionCount = 0;
    eMoneyType RewardType{};
    int RewardValue = 0;
};

// A day of the 28-day calendar.
struct Attendance28Data : GameData {
    static constexpr GameTable kTable = GameTable::Attendance28Data;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eMoneyType MoneyType{};
    int SubMoneyType = 0;
    int Value = 0;
};

// A day of the 7-day calendar: one of three rewards, drawn by weight.
struct Attendance7Data : GameData {
    static constexpr GameTable kTable = GameTable::Attendance7Data;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::array<AttendanceChoice, 3> Choices{};
};

// A step of the gold or the gem chain of timed rewards.
struct AttendanceTimeData : GameData {
    static constexpr GameTable kTable = GameTable::AttendanceTimeData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    eMoneyType MoneyType{};
    int Value = 0;
    std::string AddType{kNone};  // "FREE" or "AD".
    int Timer = 0;               // Seconds to wait after the last collection.
};
