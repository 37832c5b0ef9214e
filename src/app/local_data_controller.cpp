/*
 * Keeps device settings in the preference store, with a copy of some of them in fields. `Init`
 * fills the fields from the store, and `SaveKey` later changes store and field together. The flags
 * share one table, so loading and saving walk the same rows, while the in-game speed is stored by
 * its enum name and handled apart. The remaining properties have no field and go to the store at
 * each call.
 */
#include "app/local_data_controller.h"

#include "app/sound_manager.h"
#include "engine/core/value_text.h"
#include "engine/io/preferences.h"

namespace {

constexpr std::string_view kSpeedKey = "InGameTimeScaleType";
constexpr std::string_view kAgreeKey = "IsKrAgreeCheck";
constexpr std::string_view kOffsetKey = "ServerUnbiasedTimespan";

// Ties a preference key to the field that mirrors it. The fallback is the number used while
// nothing is stored.
struct StoredFlag {
    std::string_view key;
    bool LocalDataController::*field;
    int fallback;
    // Null for a flag that governs no volume; `SaveKey` tests it before the call.
    void (SoundManager::*setVolume)(float) = nullptr;
};

// A flag added here is both loaded and saved. Its key must differ from the speed key, which
// `SaveKey` handles before it looks at this table.
constexpr StoredFlag kFlags[] = {
    {"IsOpenningScenario", &LocalDataController::IsOpenningScenario, 1},
    {"IsWearingStageUniform", &LocalDataController::IsWearingStageUniform, 0},
    {"IsPreferences_BG", &LocalDataController::IsPreferences_BG, 1, &SoundManager::SetVolumeBGM},
    {"IsPreferences_SFX", &LocalDataController::IsPreferences_SFX, 1, &SoundManager::SetVolumeSFX},
    {"IsPreferences_VOC", &LocalDataController::IsPreferences_VOC, 1, &SoundManager::SetVolumeVoc},
    {"IsPreferences_Vibe", &LocalDataController::IsPreferences_Vibe, 1},
};

// `Init` uses this too, so a stored name that the enum lacks makes loading throw instead of
// picking a speed.
eInGameSpeedTimeScaleType SpeedNamed(std::string_view name) {
    const auto speed = EnumNamed<eInGameSpeedTimeScaleType>(name);
    if (!speed) throw Error("\"{}\" is no in-game speed", name);
    return *speed;
}

}  // namespace

void LocalDataController::Init() {
    const Preferences& store = Service<Preferences>();
    // Only a stored 1 counts as on. The volumes are not touched here, just in `SaveKey`.
    for (const StoredFlag& flag : kFlags) this->*flag.field = store.GetInt(flag.key, flag.fallback) == 1;
    InGameTimeScaleType = SpeedNamed(store.GetString(kSpeedKey, "A"));
}

void LocalDataController::SaveKey(std::string_view Key, std::string_view Value) {
    if (Key == kSpeedKey) {
        // Converted before anything is stored: a bad name throws here and leaves both field and
        // store as they were.
        InGameTimeScaleType = SpeedNamed(Value);
        return SetText(Key, Value);
    }
    for (const StoredFlag& flag : kFlags) {
        if (flag.key != Key) continue;
        // The parse comes first, so text that is no number throws before the store or the field
        // changes.
        Service<Preferences>().SetInt(Key, Parse<int>(Value));
        this->*flag.field = Value == "1";
        // The switch acts at once: "1" gives volume 1, "0" gives volume 0.
        if (flag.setVolume) (SoundManager::Instance().*flag.setVolume)(this->*flag.field ? 1.0f : 0.0f);
    }
}

bool LocalDataController::IsFirstPlay() const { return !Service<Preferences>().HasKey("UserLocalSave"); }

bool LocalDataController::IsKrAgreeCheck() const { return Service<Preferences>().GetInt(kAgreeKey) == 1; }
void LocalDataController::SetIsKrAgreeCheck(bool value) { Service<Preferences>().SetInt(kAgreeKey, value); }

// The offset is kept as text holding seconds: a minute and a half is the number 90. With nothing
// stored it is zero.
TimeSpan LocalDataController::ServerUnbiasedTimespan() const {
    return TimeSpan::FromSeconds(Parse<double>(Service<Preferences>().GetString(kOffsetKey, "0")));
}

void LocalDataController::SetServerUnbiasedTimespan(TimeSpan value) {
    SetText(kOffsetKey, PrintValue(value.TotalSeconds()));
}

std::string LocalDataController::Text(std::string_view key) { return Service<Preferences>().GetString(key); }

void LocalDataController::SetText(std::string_view key, std::string_view value) {
    Service<Preferences>().SetString(key, value);
}
