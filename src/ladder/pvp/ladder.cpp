/*
 * Tells the ladder's windows which ladder is being played and sums up team power. TeamCount,
 * lbIndex and Board all rest on HasThreeTeams, so a change of game type switches them together.
 */
#include "ladder/pvp/ladder.h"

#include "app/game_manager.h"
#include "data/tables/stage_rows.h"
#include "online/network_manager.h"
#include "profile/user_info.h"

namespace Ladder {

namespace {

constexpr int kFirstStage = 10;

}  // namespace

bool IsOpen(const UserInfo& profile) { return profile.GetNowStageData().idx >= kFirstStage; }

bool HasThreeTeams() { return GameManager::Instance().PlayInGameType == eInGameType::PVP3; }
int TeamCount() { return HasThreeTeams() ? kThreeTeams : kOneTeam; }
int lbIndex() { return HasThreeTeams() ? LeaderBoard::kThreeTeamLadder : LeaderBoard::kLadder; }
LeaderBoardInfo& Board() { return NetworkManager::Instance().leaderBoardInfoList[lbIndex()]; }

int64_t Power(const PvpInfo& snapshot, int firstTeam, int teamCount) {
    int64_t power = 0;
    // Units lie team after team: with three positions, `firstTeam` 1 and `teamCount` 1 cover
    // entries 3 to 5.
    for (int unit = firstTeam * kPositionCount; unit < (firstTeam + teamCount) * kPositionCount; ++unit) {
        power += snapshot.unitInfos.at(unit).power;
    }
    return power;
}

}  // namespace Ladder
