// Everything that is saved of a player, in the order of the stored JSON. `UserInfo` adds the rules.
// Dates are texts such as "03/07/2025 18:05:09", where the empty text means never.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/money_info.h"
#include "profile/user_unit_info.h"

class FieldVisitor;

// One cycle of missions, by the mission's position in the cycle.
struct UserMissionInfo {
    void Fields(FieldVisitor& field);

    std::vector<int> workList;    // progress
    std::vector<int> rewardList;  // above 0 when claimed
    std::string refreshDate;
};

// A reward claimed in the current 7-day streak.
struct AttendanceReward : MoneyEntry {
    void Fields(FieldVisitor& field);
};

// A timed attendance step claimed today.
struct AttendanceTimeClaim {
    void Fields(FieldVisitor& field);

    int idx = 0;       // the `AttendanceTimeData` row
    std::string date;  // on the device's local clock
};

// Fields stay grouped by topic: there is one record, so padding costs nothing.
class UserRecord {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // Lists and maps live apart from the record, so that a copy of it shares them.
    std::vector<std::shared_ptr<void>> collections;

    template <class T>
    T& Shared() {
        return *static_cast<T*>(collections.emplace_back(std::make_shared<T>()).get());
    }

protected:
    UserRecord();
    UserRecord(const UserRecord&) = default;

public:
    using IntList = std::vector<int>;
    using TeamList = std::vector<IntList>;  // three roster indices a team, -1 for an empty slot

    void Fields(FieldVisitor& field);

    IntList& iapList = Shared<IntList>();
    int gold = 0;
    int gem = 0;
    int paidGold = 0;
    int paidGem = 0;
    int totalSpendGold = 0;
    int totalSpendGem = 0;
    int totalSpendPaidGold = 0;
    int totalSpendPaidGem = 0;

    int stamina_pvp = 0;
    std::string stamina_GenTime_pvp;
    int stamina_AdsCount_pvp = 0;
    std::string stamina_AdsCount_GenTime_pvp;
    int stamina_pvp3 = 0;
    std::string stamina_GenTime_pvp3;
    int stamina_AdsCount_pvp3 = 0;
    std::string stamina_AdsCount_GenTime_pvp3;

    IntList& team = Shared<IntList>();
    TeamList& multiTeam = Shared<TeamList>();
    TeamList& matchTeams = Shared<TeamList>();
    // A deque, because the roster may grow while callers hold its records.
    std::deque<UserUnitInfo>& userUnitInfos = Shared<std::deque<UserUnitInfo>>();

    // By table row; these grow on demand, and an entry past the end counts as 0.
    IntList& costume = Shared<IntList>();
    IntList& stage = Shared<IntList>();
    IntList& collection = Shared<IntList>();

    std::vector<AttendanceReward>& attend7_List = Shared<std::vector<AttendanceReward>>();
    int attend7_idx = 0;
    std::string attend7_RefreshDate;
    int attend28_idx = 0;
    std::string attend28_RefreshDate;
    bool isAttend7_Ad = false;
    bool isAttend28_Ad = false;
    std::vector<AttendanceTimeClaim>& addedAttenTimeList = Shared<std::vector<AttendanceTimeClaim>>();
    std::string lastCostumeAdDate;
    std::vector<UserMissionInfo>& missionList = Shared<std::vector<UserMissionInfo>>();

    int challenge = 0;
    std::string challengeLastDate;
    IntList& extraScore = Shared<IntList>();
    IntList& leaderboardRewardRound = Shared<IntList>();

    std::string nickName_Date;
    std::string gachaTimeReward_Gold_Date;
    std::string gachaTimeReward_Ads_Date;
    std::string gachaSpecialTimeReward_Ads_Date;
    std::vector<std::string>& adsTimeReward_Date = Shared<std::vector<std::string>>();

    std::string lastSaveTime;
    int reviewCount = 0;
    int weekStageRound = 0;
    int weekStageCount = 0;

    std::string user_id;
    std::string install_date;
    std::string install_version;
    int64_t total_ad_amount = 0;
    int total_ad_view_count = 0;
    std::string first_purchase;
    std::string last_purchase;

    int pvpRank = 0;
    bool isPvpEnter = false;
    bool isPvp3Enter = false;
    std::string refreshPvpEnterDate;
    // Ladder missions by type; their dates are in UTC.
    std::map<int, int>& pvp1MissionProgresDic = Shared<std::map<int, int>>();
    std::map<int, bool>& pvp1MissionClaimsDic = Shared<std::map<int, bool>>();
    std::map<int, std::string>& pvp1MissionDateDic = Shared<std::map<int, std::string>>();
    std::map<int, int>& pvp3MissionProgresDic = Shared<std::map<int, int>>();
    std::map<int, bool>& pvp3MissionClaimsDic = Shared<std::map<int, bool>>();
    std::map<int, std::string>& pvp3MissionDateDic = Shared<std::map<int, std::string>>();

    // The league's dates are in UTC, and null rather than empty for never.
    std::optional<std::string> lastUserMatch3vs3Date;
    std::optional<std::string> addUserMatch3vs3Date;
    int userMatch3vs3Energy = 5;
    int userMatch5vs5Ticket = 0;
    int userMatch7vs7Ticket = 0;
    int userMatch9vs9Ticket = 0;

    // The moment of the last save in UTC, "2025-03-07T09:05:09Z". `lastSaveTime` is the local time of day, which
    // the end of daylight saving time or a change of zone can set back; older saves lack this member.
    std::string lastSaveTimeUtc;
    // Raised by every save, so that a clock put back cannot make the copy that played on look older. 0 in copies
    // saved before it was kept.
    int saveCount = 0;
};
