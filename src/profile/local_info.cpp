/*
 * Keeps the device's settings as one JSON text in the preferences. Loading reads that text, or
 * falls back to the defaults, and then sets the sound volumes. A setter changes its member and
 * writes the whole record back, so there is no separate save step to remember.
 */
#include "profile/local_info.h"

#include "app/sound_manager.h"
#include "engine/core/json.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "profile/stored_text.h"

// The stored form of the server offset.
static void ParseValue(std::string_view text, TimeSpan& value) {
    const std::optional<TimeSpan> span = TimeSpan::Parse(text);
    // Ends up in the catch of `ReadStored`, so one unreadable offset resets all the settings, not
    // just itself.
    if (!span) throw Error("\"{}\" is not a time span", text);
    value = *span;
}

static std::string PrintValue(TimeSpan value) { return value.ToString(); }

namespace {

LocalInfo ReadStored() {
    const std::string text = Service<Preferences>().GetString(LocalInfo::kPreferencesKey);
    if (HoldsNoRecord(text)) return {};
    // Raised, the error would end the start-up before it completes, at every launch, so the game would never start.
    try {
        return FromJson<LocalInfo>(text);
    } catch (const std::exception& error) {
        // Has to happen before the defaults are in use, because the next setter overwrites the
        // text under this key.
        KeepDamagedText(LocalInfo::kPreferencesKey, error.what());
        return {};
    }
}

}  // namespace

LocalInfo LocalInfo::Load() {
    const LocalInfo loaded = ReadStored();
    loaded.Init();
    return loaded;
}

void LocalInfo::Save(const LocalInfo& localInfo) {
    Service<Preferences>().SetString(kPreferencesKey, ToJson(localInfo));
}

void LocalInfo::Init() const {
    const float volume = sound ? 1 : 0;
    SoundManager& sounds = SoundManager::Instance();
    sounds.SetVolumeBGM(volume);
    sounds.SetVolumeSFX(volume);
    sounds.SetVolumeVoc(volume);
}

void LocalInfo::SetSound(bool isOn) {
    // An unchanged switch neither touches the volumes nor writes to the preferences.
    if (isOn == sound) return;
    sound = isOn;
    Init();
    Save();
}

void LocalInfo::SetControll(int mode) {
    controlMode = mode;
    Save();
}

void LocalInfo::SetManualModeClear(bool isClear) {
    manualModeClear = isClear;
    Save();
}

void LocalInfo::SetTimespanServerUnbiased(TimeSpan offset) {
    serverOffset = offset;
    Save();
}

void LocalInfo::SetIsGuideMode(bool isOn) {
    guideMode = isOn;
    Save();
}

void LocalInfo::SetFirstLobby(bool isDue) {
    firstLobby = isDue;
    Save();
}

void LocalInfo::Fields(FieldVisitor& field) {
    // These keys are the stored names and differ from the members; renaming one would lose that
    // setting on devices that already hold it.
    field("isSound", sound);
    field("controll", controlMode);
    field("isManualModeClear", manualModeClear);
    field("timeSpanServerUnbiased", serverOffset);
    field("isGuideMode", guideMode);
    field("isFirstLobby", firstLobby);
}
