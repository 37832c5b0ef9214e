// The persistent key-value store: the profile, the device settings, the login. It lives in memory until it is
// given a folder; from then on each frame's changes reach the disk together, without holding up the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/scene/engine.h"

class PreferencesFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct LostPreferences {
    bool isLost = false;
    PreferenceValues values;
};

class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override;

    // $XDG_DATA_HOME/thirdtouch, or its usual place under the home folder.
    static std::string DefaultFolder();

    // Replaces the values by those stored in the folder. Throws when it cannot be used or another game holds it.
    void KeepIn(const std::string& folder);
    // Empty while the store is only in memory.
    const std::string& Folder() const { return folder; }

    // A key that is absent, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    // The text under `key` in the disk's spare copy as this start found it, which the last save wrote after the
    // main file. Empty without one.
    std::string GetSpareString(std::string_view key) const;
    // The folder held preferences of which no copy could be read, so that they started over.
    bool WereLost() const { return lost.isLost; }
    // WereLost, answered once: a restart within the same run has not lost them again.
    bool TakeLoss() { return std::exchange(lost.isLost, false); }
    // The text under `key` in such a damaged copy, as far as it still reads: only for values that another party
    // checks, such as a sign-in. Empty when there is none.
    std::string GetLostString(std::string_view key) const;
    // Whether such a damaged copy may have held `key`: it still shows it, or nothing of it could be read.
    bool MayHaveLost(std::string_view key) const { return lost.values.empty() || lost.values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Starts writing now rather than at the end of the frame.
    void Save();
    // Waits for the disk, and answers whether everything is on it.
    bool Flush();
    // The disk refused the last write, and has taken none since.
    bool IsFailing() const;

private:
    void OnFrameEnd() override { Save(); }
    void OnAppPause(bool) override { Flush(); }
    void Set(std::string_view key, PreferenceValue value);

    PreferenceValues values;
    PreferenceValues spare;
    LostPreferences lost;
    bool hasChanges = false;
    std::string folder;
    std::unique_ptr<PreferencesFile> file;
};
