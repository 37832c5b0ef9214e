/*
 * Carries out the cheats by editing the live profile in memory. Money is added as given, while
 * units, costumes, stages and missions are changed in one sweep over the roster or the data
 * tables.
 */
#include "lobby/developer/cheat_manager.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "engine/io/configuration.h"
#include "profile/user_info.h"

namespace {

constexpr int kMostPieces = 1000;
constexpr int kAllStars = 3;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

// InitUnitInfo runs before each use, so callers loop over the list it has prepared.
std::deque<UserUnitInfo>& Roster() {
    Profile().InitUnitInfo();
    return Profile().userUnitInfos;
}

}  // namespace

void CheatManager::Init() { isCheatPopupOn = Service<Configuration>().Flag("developer.cheat_button"); }

void CheatManager::AddGold(int value) { Profile().AddGold(value, false); }

void CheatManager::AddGem(int value) { Profile().AddGem(value, false); }

void CheatManager::OwnUnitAndPiece() {
    for (UserUnitInfo& unit : Roster()) {
        unit.isOwned = true;
        // A unit with room for 300 pieces gets 300, one with room for 1200 gets 1000.
        unit.piece = std::min(unit.maxPiece(), kMostPieces);
    }
}

void CheatManager::OwnUnitSSS() {
    for (UserUnitInfo& unit : Roster()) {
        unit.isOwned = true;
        unit.piece = 0;
        unit.SetGrade(eGrade::SSS);
    }
}

void CheatManager::OwnCostume() {
    for (const CostumeData& costume : DataManagerQD::GetTable<CostumeData>()) {
        Profile().AddMoney({eMoneyType::COSTUME, costume.idx}, 1);
    }
}

void CheatManager::ClearAllStage() {
    for (const StageData& stage : DataManagerQD::GetTable<StageData>()) {
        Profile().ClearStageStar(stage.idx, kAllStars, true);
    }
}

void CheatManager::ClearMission() {
    for (const auto& [cycle, rows] : DataManager::Instance().GetMissionDataDic()) {
        // Writes the counts by position, so workList needs at least as many entries as rows, in
        // the same order.
        std::ranges::transform(rows, Profile().GetMission(cycle).workList.begin(), &MissionData::MissionCount);
    }
}
