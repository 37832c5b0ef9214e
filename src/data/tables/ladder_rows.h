// Rows of the tables behind competitive play: the two ladders, the league and the leaderboards.
#pragma once

#include <array>
#include <string>

#include "data/enums/grade.h"
#include "data/enums/money_type.h"
#include "data/tables/game_data.h"

// The team that stands in for a leaderboard entry without one of its own.
struct PvpDummyTeamData : GameData {
    static constexpr GameTable kTable = GameTable::PvpDummyTeamData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Name{kNone};
    std::string Nation{kNone};
    int StageIdx = 0;              // The stage whose opponents give the looks, stats and action rates.
    std::array<int, 3> UnitIdx{};  // By position.
    std::array<eGrade, 3> UnitGrade{};
    int PowerWS = 0;
    int PowerMB = 0;
    int PowerS = 0;
    std::array<int, 8> AddtionalTeam{};  // Rows that supply further teams. Only the first six are played.
};

// Whom a span of ranks may challenge, and what a win pays.
struct PvpMatchRangeData : GameData {
    static constexpr GameTable kTable = GameTable::PvpMatchRangeData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int TeamCount = 0;
    int RankRangeMin = 0;
    int RankRangeMax = 0;
    int ChooseRange = 0;  // Negative: how far up the board the opponents reach.
    eMoneyType RewardType{};
    int RewardAmount = 0;  // Always paid in gems.
    eMoneyType RewardType1{};
    int RewardAmount1 = 0;  // Always paid in gold.
};

// A daily ladder mission.
struct PvpMissionData : GameData {
    static constexpr GameTable kTable = GameTable::PvpMissionData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int TeamCount = 0;
    int Type = 0;  // 0 matches played, 1 matches won. Also the kind of goods it pays.
    int Goal = 0;
    eMoneyType RewardType{};
    int RewardAmount = 0;
};

// A league room.
struct UserMatchData : GameData {
    static constexpr GameTable kTable = GameTable::UserMatchData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int Type = 0;    // The number of rounds of its series.
    eGrade Grade{};  // The lowest league grade that may enter.
    int Price = 0;
    int Score = 0;
    int WinGem = 0;
    int WinGold = 0;
    int LoseGold = 0;
};

// The map of one league round.
struct UserMatchMapData : GameData {
    static constexpr GameTable kTable = GameTable::UserMatchMapData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int MapIdx = 0;
};

// A season reward of a leaderboard.
struct RankingRewardData : GameData {
    static constexpr GameTable kTable = GameTable::RankingRewardData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    int RankingType = 0;
    int RankRangeMin = 0;  // 0 or less: paid at every rank.
    int RankRangeMax = 0;
    eMoneyType RewardType{};
    int RewardValue = 0;
};
