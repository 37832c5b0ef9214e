/*
 * Looks through the profile and the data tables for something to claim or set up. Each function
 * returns at its first hit, so only a "no" costs the full scan. Nothing is stored between calls,
 * so the caller asks again whenever the profile or the time has moved on.
 */
#include "lobby/main/red_dots.h"

#include <algorithm>

#include "data/data_manager.h"
#include "profile/user_info.h"

namespace {

// Positions 0 to 4 are the rows of the mission window and 5 is its bonus, so this must stay one
// above that window's row count.
constexpr int kMissionsPerCycle = 6;
constexpr int kStarsBoard = 0;
constexpr int kMiniGameBoard = 1;

// A costume ticket is worth nothing once every costume of its part is owned.
bool IsWorthTaking(UserInfo& profile, const MoneyInfo& reward) {
    // The second money type is read as a costume part only for tickets, hence the early return.
    if (reward.GetMoneyType() != eMoneyType::CUSTUME_TICKET) return true;
    const auto part = static_cast<eCostumeMainPartsType>(reward.GetMoneyType2());
    // With 12 costumes of a part, owning 11 still makes the ticket count, owning 12 does not.
    return profile.GetCostumeOwnedList(part, true).size() <
           DataManager::Instance().GetCostumeDataList_MainPart(part).size();
}

}  // namespace

bool HasMemberWithoutAbility(UserInfo& profile) {
    return std::ranges::any_of(profile.GetTeamUnitInfo(), [](const auto* unit) { return unit->ability.empty(); });
}

bool HasAdsTimeReward(UserInfo& profile, DateTime now) {
    const MoneyList& rewards = DataManager::Instance().meta_adsTimeRewardInfo;
    for (int slot = 0; slot < UserInfo::kAdsTimeRewardSlots; ++slot) {
        // A slot that is ready but holds a worthless ticket does not end the search; later slots
        // are still tried.
        if (profile.RunAdsTimeReward_Ads(slot, now, true) && IsWorthTaking(profile, rewards.at(slot))) return true;
    }
    return false;
}

bool HasLeaderboardReward(UserInfo& profile) {
    return profile.RunLeaderboardReward(kStarsBoard, true) || profile.RunLeaderboardReward(kMiniGameBoard, true);
}

bool HasCollectionToClaim(UserInfo& profile) {
    for (const CollectionData& row : DataManagerQD::GetTable<CollectionData>()) {
        if (profile.GetCollection(row.idx)) continue;
        // Complete means that no false is left in the check list.
        if (std::ranges::count(profile.GetCollectionCheck(row.idx), false) == 0) return true;
    }
    return false;
}

bool HasMissionToClaim(UserInfo& profile) {
    for (const eMissionCycleType cycle : MembersOf<eMissionCycleType>()) {
        for (int position = 0; position < kMissionsPerCycle; ++position) {
            if (profile.RunGetRewardMission(cycle, position, true)) return true;
        }
    }
    return false;
}

bool HasAttendanceToClaim(UserInfo& profile, DateTime now) {
    return profile.RunAttendance28(now, true) || profile.RunAttendance7(now, true) || profile.RunAttendanceTime();
}
