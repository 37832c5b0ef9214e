/*
 * Holds the account values in the preferences and runs down the cool-downs that other operations
 * test before they send. The getters read the preferences on each call, so there is no second copy
 * to keep in step; only the nation comes from the device. The nickname also stands in the board
 * caches, so storing one has to update both places.
 */
#include "online/network_manager.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/io/preferences.h"
#include "services/support/support_tools.h"

namespace {

constexpr const char* kTokenKey = "UserToken";
// The spelling is part of the stored data: under another one, a value saved earlier would not be
// found.
constexpr const char* kAccountKey = "AccontID";
constexpr const char* kPlatformKey = "Platform";
constexpr const char* kNickNameKey = "NickName";
constexpr const char* kUuidKey = "UUID";

// Stops at exactly 0: with 0.01 s left and a frame of 0.016 s the result is 0, not -0.006.
void CoolDown(float& seconds) {
    if (seconds > 0) seconds = std::max(0.0f, seconds - Time::deltaTime());
}

}  // namespace

std::string NetworkManager::UserToken() const { return Service<Preferences>().GetString(kTokenKey); }
std::string NetworkManager::AccountID() const { return Service<Preferences>().GetString(kAccountKey); }
std::string NetworkManager::Platform() const { return Service<Preferences>().GetString(kPlatformKey); }
std::string NetworkManager::NickName() const { return Service<Preferences>().GetString(kNickNameKey); }
std::string NetworkManager::UUID() const { return Service<Preferences>().GetString(kUuidKey); }
std::string NetworkManager::Nation() const { return SupportTools::GetNationalCode(); }

void NetworkManager::SetUserToken(const std::string& token) { Service<Preferences>().SetString(kTokenKey, token); }
void NetworkManager::SetAccountID(const std::string& id) { Service<Preferences>().SetString(kAccountKey, id); }
void NetworkManager::SetPlatform(const std::string& name) { Service<Preferences>().SetString(kPlatformKey, name); }
void NetworkManager::SetUUID(const std::string& uuid) { Service<Preferences>().SetString(kUuidKey, uuid); }

void NetworkManager::StoreNickName(const std::string& name) {
    Service<Preferences>().SetString(kNickNameKey, name);
    // The cache of chosen ranks is left out, since reading it never fills an own entry.
    for (Boards* cache : {&leaderBoardInfoList, &leaderBoardInfoPreList}) {
        for (LeaderBoardInfo& board : *cache) board.myUserInfo->nick = name;
    }
}

// The account ID, platform and UUID stay stored, unlike the first and last of them in
// `LeaveAccount`.
void NetworkManager::ForgetPreviousAccount() {
    for (const char* key : {kTokenKey, kNickNameKey, UserDataController::kPreferencesKey}) {
        Service<Preferences>().DeleteKey(key);
    }
}

void NetworkManager::LeaveAccount(const char* tokenMarker) {
    // The marker overwrites the token instead of deleting it, because the next start tells from it
    // how to go on.
    SetUserToken(tokenMarker);
    GameManager::Instance().UserDataController.Discard();
    for (const char* key : {kAccountKey, kNickNameKey, kUuidKey}) Service<Preferences>().DeleteKey(key);
    isLogin = false;
}

void NetworkManager::OnFrame() {
    CoolDown(remainAutoSaveCoolTime);
    CoolDown(remainMenuSaveCoolTime);
    CoolDown(remainReceiveRewardCoolTime);
    // Every board in each cache has its own cool-down, so reading one does not hold up the others.
    for (Boards* cache : {&leaderBoardInfoList, &leaderBoardInfoPreList, &leaderBoardInfoChooseList}) {
        for (LeaderBoardInfo& board : *cache) CoolDown(board.remainLeaderCoolTime);
    }
}
