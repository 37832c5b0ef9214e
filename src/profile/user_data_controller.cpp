#include "profile/user_data_controller.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "profile/user_info.h"

namespace {

// Copies the text to the first free key of "KEY_Damaged1", "KEY_Damaged2" and so on, where no save overwrites it.
// A text that an earlier launch has kept is not copied again.
void KeepDamagedText(std::string_view key, std::string_view fault) {
    Preferences& preferences = Service<Preferences>();
    const std::string text = preferences.GetString(key);
    for (int number = 1;; ++number) {
        const std::string backupKey = fmt::format("{}_Damaged{}", key, number);
        if (preferences.HasKey(backupKey) && preferences.GetString(backupKey) != text) continue;
        preferences.SetString(backupKey, text);
        Log::Warning("The stored {} is damaged and was kept as {}: {}", key, backupKey, fault);
        return;
    }
}

}  // namespace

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
    try {
        std::unique_ptr<UserInfo> stored = UserInfo::Parse(Service<Preferences>().GetString(kPreferencesKey));
        if (!stored) return false;
        _userInfo = std::move(stored);
        return true;
    } catch (const std::exception& error) {
        KeepDamagedText(kPreferencesKey, error.what());
        return false;
    }
}

void UserDataController::Allocate() { _userInfo = std::make_unique<UserInfo>(); }

void UserDataController::Save() {
    userInfo().SetLastSaveTime(GameManager::Instance().Now().ToString());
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
