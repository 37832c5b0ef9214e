/*
 * Loads the player's profile from the preferences, holds the live copy and writes it back. Loading
 * tries the stored text, then the spare copy, and falls back to a new profile. If the stored
 * progress was unreadable or lost, a mark in the preferences records the start over until it is
 * ended. Saving stamps the profile before writing it, and discarding turns later writes off.
 */
#include "profile/user_data_controller.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "profile/stored_text.h"
#include "profile/user_info.h"

// Defined here because the header only declares UserInfo, and unique_ptr needs the complete type
// to delete it.
UserDataController::UserDataController() = default;
UserDataController::~UserDataController() = default;

UserInfo& UserDataController::userInfo() const {
    if (!_userInfo) throw Error("The profile is not loaded yet");
    return *_userInfo;
}

void UserDataController::SetUserInfo(std::unique_ptr<UserInfo> profile) { _userInfo = std::move(profile); }

namespace {

constexpr int kStartOverUntold = 1;
constexpr int kStartOverTold = 2;

}  // namespace

void UserDataController::Load() {
    isUnreadable = false;
    Preferences& preferences = Service<Preferences>();
    // Preferences lost without a profile in them lost no progress.
    const bool wasLost = preferences.TakeLoss() && preferences.MayHaveLost(kPreferencesKey);
    if (Read()) return;
    Allocate();
    // Each new loss is told, even one that comes before the last was resolved.
    if (isUnreadable || wasLost) {
        Log::Warning("No stored copy of the profile can be read; it starts over");
        preferences.SetInt(kStartedOverKey, kStartOverUntold);
    }
}

bool UserDataController::Read() {
    Preferences& preferences = Service<Preferences>();
    try {
        std::unique_ptr<UserInfo> stored = UserInfo::Parse(preferences.GetString(kPreferencesKey));
        // No record is not damage: isUnreadable stays false, so this alone leaves no start-over
        // mark.
        if (!stored) return false;
        // Replaced only after a successful parse, so a damaged text leaves the current profile as
        // it was.
        _userInfo = std::move(stored);
        return true;
    } catch (const std::exception& error) {
        KeepDamagedText(kPreferencesKey, error.what());
    }
    // The spare copy on the disk was written just after the damaged one.
    const std::string spare = preferences.GetSpareString(kPreferencesKey);
    try {
        if (std::unique_ptr<UserInfo> kept = UserInfo::Parse(spare)) {
            Log::Warning("The profile continues from the spare copy of the preferences");
            _userInfo = std::move(kept);
            return true;
        }
    } catch (const std::exception& error) {
        // If the spare holds the same damaged text, KeepText finds the first backup and adds no
        // second one.
        KeepText(kPreferencesKey, "Damaged", spare);
    }
    // Kept aside above; left in place it would be found, and told of, at every start until the next save.
    preferences.DeleteKey(kPreferencesKey);
    isUnreadable = true;
    return false;
}

bool UserDataController::HasStartedOver() const { return Service<Preferences>().HasKey(kStartedOverKey); }

bool UserDataController::IsStartOverUntold() const {
    return Service<Preferences>().GetInt(kStartedOverKey) == kStartOverUntold;
}

void UserDataController::MarkToldOfStartOver() {
    // Without this check, a profile that never started over would gain a mark.
    if (HasStartedOver()) Service<Preferences>().SetInt(kStartedOverKey, kStartOverTold);
}

void UserDataController::EndStartOver() { Service<Preferences>().DeleteKey(kStartedOverKey); }

void UserDataController::Allocate() { _userInfo = std::make_unique<UserInfo>(); }

void UserDataController::Save() {
    userInfo().StampSaveTime(GameManager::Instance().Now(), GameManager::Instance().UtcNow());
    Write();
}

// Adds no stamp, so the save count and times are written as they stand.
void UserDataController::Write() const {
    if (isDiscarded) return;
    KtUtil::Serialize_ObjConvertToStringAndSavePrefs_2(userInfo(), kPreferencesKey);
}

void UserDataController::Discard() {
    isDiscarded = true;
    Service<Preferences>().DeleteKey(kPreferencesKey);
}
