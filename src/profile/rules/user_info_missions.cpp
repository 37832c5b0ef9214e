// Goals: the daily and weekly missions, and the unit collections.
#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "profile/date_text.h"
#include "profile/rules/growing_list.h"
#include "profile/rules/profile_events.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

constexpr std::array kCycles = {eMissionCycleType::DAY, eMissionCycleType::WEEK};

const std::vector<const MissionData*>& MissionRows(eMissionCycleType cycle) {
    return DataManager::Instance().GetMissionDataDic().at(cycle);
}

}  // namespace

// Can be called again at any time: lists only grow to the length of the mission table, and a start
// date is written only where there is none, so running cycles keep their progress and deadline.
void UserInfo::InitMission() {
    for (const eMissionCycleType cycle : kCycles) {
        UserMissionInfo& missions = GrowTo(missionList, static_cast<int>(cycle));
        const int last = static_cast<int>(MissionRows(cycle).size()) - 1;
        GrowTo(missions.workList, last);
        GrowTo(missions.rewardList, last);
        if (missions.refreshDate.empty()) missions.refreshDate = GameManager::Instance().Now().ToString();
    }
}

// Fills in the lists first, so callers may index workList and rewardList by table row without a
// bounds check.
UserMissionInfo& UserInfo::GetMission(eMissionCycleType cycle) {
    InitMission();
    return missionList.at(static_cast<size_t>(cycle));
}

// Counts from the stored start to the end of its calendar period, not a fixed 24 hours or seven
// days. A daily cycle begun on Tuesday at 18:00 has one hour left at 23:00 and minus eight hours
// on Wednesday at 08:00.
TimeSpan UserInfo::RemainTimeMission(eMissionCycleType cycle, DateTime now) {
    const auto index = static_cast<size_t>(cycle);
    if (index >= missionList.size()) InitMission();
    const DateTime start = FromDateText(missionList.at(index).refreshDate);
    return (cycle == eMissionCycleType::DAY ? NextMidnight(start) : GameManager::Instance().NextMonday(start)) - now;
}

bool UserInfo::CheckResetMission(eMissionCycleType cycle, DateTime now) {
    return RemainTimeMission(cycle, now) <= TimeSpan();
}

// Returns true only when the cycle was cleared. The new start is the current time, so an absence
// of several days ends in one reset, not one per missed day.
bool UserInfo::ResetMission(eMissionCycleType cycle, DateTime now) {
    UserMissionInfo& missions = GetMission(cycle);
    if (!CheckResetMission(cycle, now)) return false;
    std::ranges::fill(missions.rewardList, 0);
    std::ranges::fill(missions.workList, 0);
    missions.refreshDate = now.ToString();
    return true;
}

void UserInfo::RunMission(eMissionType type, int amount) {
    // The time is read once so that both cycles are judged at the same instant.
    const DateTime now = GameManager::Instance().Now();
    for (const eMissionCycleType cycle : kCycles) {
        // An expired cycle must be cleared before counting, or the new amount would be added to
        // old progress and then wiped by the next reset.
        ResetMission(cycle, now);
        std::vector<int>& progress = GetMission(cycle).workList;
        const auto& rows = MissionRows(cycle);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Progress shares its index with the table rows and is capped: 4 done plus an amount
            // of 3 on a mission of 5 gives 5.
            if (rows[i]->MissionType == type) progress[i] = std::min(progress[i] + amount, rows[i]->MissionCount);
        }
    }
}

// The position is a row index in the cycle's table and throws when it is out of range. Nothing is
// returned for a mission already paid or not yet complete; a check returns the reward without
// paying it.
std::optional<MoneyInfo> UserInfo::RunGetRewardMission(eMissionCycleType cycle, int position, bool isOnlyCheck) {
    UserMissionInfo& missions = GetMission(cycle);
    const MissionData& row = *MissionRows(cycle).at(position);
    if (missions.rewardList[position] > 0 || missions.workList[position] < row.MissionCount) return std::nullopt;
    const MoneyInfo reward(row.RewardType, row.RewardValue);
    if (isOnlyCheck) return reward;

    const bool isDaily = cycle == eMissionCycleType::DAY;
    const char* category = isDaily ? "DailyMission" : "WeeklyMission";
    const AnalyticsReason reason(category);
    const AchievementClaim claim(category);
    AddMoney(reward);
    missions.rewardList[position] = 1;
    // Claiming is itself counted: each paid daily mission advances the ALL_DAY rows, and each
    // weekly one the ALL_WEEK rows, in both cycles.
    RunMission(isDaily ? eMissionType::ALL_DAY : eMissionType::ALL_WEEK, 1);
    claim.Report(position + 1);
    return reward;
}

bool UserInfo::GetCollection(int idx) { return GrowTo(collection, idx) > 0; }

// Gives one answer per required unit, in the order of the row. A unit counts when it is owned and
// its grade is at least the required one, so the order of eGrade matters. Growing the list here is
// what lets SetCollection index it directly.
std::array<bool, 3> UserInfo::GetCollectionCheck(int idx) {
    const CollectionData& row = DataManagerQD::GetTable<CollectionData>().At(idx);
    GrowTo(collection, idx);
    const auto has = [this](int unit, eGrade grade) { return Unit(unit).isOwned && Unit(unit).grade >= grade; };
    return {has(row.UnitIdx1, row.UnitGrade1), has(row.UnitIdx2, row.UnitGrade2), has(row.UnitIdx3, row.UnitGrade3)};
}

void UserInfo::SetCollection(int idx, bool isClaimed) {
    // One missing unit, as in true, false, true, leaves the collection as it was, without an
    // error.
    if (std::ranges::count(GetCollectionCheck(idx), false) > 0) return;
    const AchievementClaim claim("UnitCollection");
    collection[idx] = isClaimed ? 1 : 0;
    claim.Report(idx + 1);
}
