#include "profile/user_data_controller.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "profile/stored_text.h"
#include "profile/user_info.h"

UserDataController::UserDataController() = default;
UserDataController::~UserDataController() = default;

UserInfo& UserDataController::userInfo() const {
    if (!_userInfo) throw Error("The profile is not loaded yet");
    return *_userInfo;
}

void UserDataController::SetUserInfo(std::unique_ptr<UserInfo> profile) { _userInfo = std::move(profile); }

void UserDataController::Load() {
    if (!Read()) Allocate();
}

bool UserDataController::Read() {
    Preferences& preferences = Service<Preferences>();
    try {
        std::unique_ptr<UserInfo> stored = UserInfo::Parse(preferences.GetString(kPreferencesKey));
        if (!stored) return false;
        _userInfo = std::move(stored);
        return true;
    } catch (const std::exception& error) {
        KeepDamagedText(kPreferencesKey, error.what());
    }
    // The spare copy on the disk was written just after the damaged one.
    const std::string spare = preferences.GetSpareString(kPreferencesKey);
    try {
        _userInfo = UserInfo::Parse(spare);
        if (_userInfo) Log::Warning("The profile continues from the spare copy of the preferences");
        return _userInfo != nullptr;
    } catch (const std::exception& error) {
        KeepText(kPreferencesKey, "Damaged", spare);
        return false;
    }
}

void UserDataController::Allocate() { _userInfo = std::make_unique<UserInfo>(); }

void UserDataController::Save() {
    userInfo().StampSaveTime(GameManager::Instance().Now(), GameManager::Instance().UtcNow());
    Write();
}

void UserDataController::Write() const {
    if (isDiscarded) return;
    KtUtil::Serialize_ObjConvertToStringAndSavePrefs_2(userInfo(), kPreferencesKey);
}

void UserDataController::Discard() {
    isDiscarded = true;
    Service<Preferences>().DeleteKey(kPreferencesKey);
}
