// The daily missions of the two ladders. Their day is the same for all players, so it runs on UTC.
#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "engine/core/error.h"
#include "engine/io/wall_clock.h"
#include "profile/date_text.h"
#include "profile/rules/pvp_mission_row.h"
#include "profile/user_info.h"

// The row is found by type and team count together, since the same type exists once per ladder. A
// pair without a row throws, so callers can use the reference without a null check.
const PvpMissionData& PvpMissionRow(int type, int teamCount) {
    const PvpMissionData* mission = DataManagerQD::GetTable<PvpMissionData>().FindIf(
        [&](const PvpMissionData& row) { return row.Type == type && row.TeamCount == teamCount; });
    if (!mission) throw Error("There is no ladder mission of type {} for {} teams", type, teamCount);
    return *mission;
}

// This getter and the two below split on 3: any other team count, not just 1, lands in the
// dictionaries of the one-team ladder.
std::map<int, int>& UserInfo::GetPvpMissionProgresDic(int teamCount) {
    return teamCount == 3 ? pvp3MissionProgresDic : pvp1MissionProgresDic;
}

std::map<int, bool>& UserInfo::GetPvpMissionClaimsDic(int teamCount) {
    return teamCount == 3 ? pvp3MissionClaimsDic : pvp1MissionClaimsDic;
}

std::map<int, std::string>& UserInfo::GetPvpMissionDateDic(int teamCount) {
    return teamCount == 3 ? pvp3MissionDateDic : pvp1MissionDateDic;
}

// AddCount_PvpMission and Claims_PvpMission do not look at the date, so this has to run before
// them or they work on the day last stored.
void UserInfo::Refresh_PvpMission(int type, int teamCount) {
    const DateTime utcNow = Service<WallClock>().UtcNow();
    std::string& dayStart = GetPvpMissionDateDic(teamCount)[type];
    if (utcNow < NextMidnight(dayStart)) return;
    dayStart = utcNow.ToString();
    GetPvpMissionProgresDic(teamCount)[type] = 0;
    GetPvpMissionClaimsDic(teamCount)[type] = false;
}

void UserInfo::AddCount_PvpMission(int type, int teamCount) {
    const int goal = PvpMissionRow(type, teamCount).Goal;
    int& progress = GetPvpMissionProgresDic(teamCount)[type];
    // Progress stops at the goal: with a goal of 3 it goes 2, 3, 3.
    progress = std::min(progress + 1, goal);
}

std::optional<MoneyList> UserInfo::Claims_PvpMission(int type, int teamCount) {
    const PvpMissionData& mission = PvpMissionRow(type, teamCount);
    bool& isClaimed = GetPvpMissionClaimsDic(teamCount)[type];
    // A type not seen before is created here as unclaimed with progress 0, so a mission with a
    // positive goal is refused until it has been counted.
    if (isClaimed || GetPvpMissionProgresDic(teamCount)[type] < mission.Goal) return std::nullopt;

    isClaimed = true;
    // The type doubles as the kind of goods: playing pays gold and winning pays gems.
    MoneyList granted = AddMoney(static_cast<eMoneyType>(type), mission.RewardAmount);
    // Saving comes after both the flag and the money, so the stored profile holds the two
    // together.
    GameManager::Instance().Save();
    return granted;
}
