/*
 * Answers the league's shared questions about types, tickets and lineups from the data table and
 * the current profile. Nothing is cached: Tickets and TeamsInUse give direct access to the
 * profile's own values, so a write through them changes the profile, and saving is left to the
 * caller.
 */
#include "ladder/league/league_rules.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "engine/core/error.h"
#include "ladder/pvp/ladder.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"

namespace League {

// The first row with the type wins, should the table hold two.
const UserMatchData* FindRow(int type) {
    for (const UserMatchData& row : DataManagerQD::GetTable<UserMatchData>()) {
        if (row.Type == type) return &row;
    }
    return nullptr;
}

const UserMatchData& Row(int type) {
    const UserMatchData* row = FindRow(type);
    if (!row) throw Error("there is no league of {} rounds", type);
    return *row;
}

int* Tickets(int type) {
    UserInfo& profile = GameManager::Instance().userInfo();
    switch (type) {
        case 5: return &profile.userMatch5vs5Ticket;
        case 7: return &profile.userMatch7vs7Ticket;
        case 9: return &profile.userMatch9vs9Ticket;
        default: return nullptr;
    }
}

// A type without tickets counts as 0, so a caller can test for at least 1 without checking for
// null.
int TicketCount(int type) {
    const int* tickets = Tickets(type);
    return tickets ? *tickets : 0;
}

eMoneyType TicketGoods(int type) {
    switch (type) {
        case 5: return eMoneyType::USERMATCH_TICKET5;
        case 7: return eMoneyType::USERMATCH_TICKET7;
        case 9: return eMoneyType::USERMATCH_TICKET9;
        default: return eMoneyType::Max;
    }
}

UserRecord::TeamList& TeamsInUse() {
    UserInfo& profile = GameManager::Instance().userInfo();
    return Ladder::HasThreeTeams() ? profile.multiTeam : profile.matchTeams;
}

// Looks only at the first teams: with a count of 5 and nine teams stored, gaps in the last four do
// not matter.
bool AreTeamsComplete(int count) {
    const UserRecord::TeamList& teams = TeamsInUse();
    const auto isComplete = [](const std::vector<int>& slots) {
        return slots.size() >= kPositionCount && std::ranges::count(slots, UserInfo::kNoUnit) == 0;
    };
    // The size test must stay in front, because it keeps begin() + count within the list.
    return std::ssize(teams) >= count && std::all_of(teams.begin(), teams.begin() + count, isComplete);
}

void Refuse(std::string_view textKey, std::string_view sound) {
    PopupUtil::Toast(textKey);
    SoundManager::Instance().PlaySFX(sound);
}

}  // namespace League
