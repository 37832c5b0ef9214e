/*
 * Edits a map in memory and marks in hasChanges that it was edited since the last Save. Save hands
 * a copy of the whole map to the file, which writes it in the background; Flush also waits for
 * that, and runs before the folder changes and on destruction.
 */
#include "engine/io/preferences.h"

#include <cstdlib>
#include <utility>

#include "engine/core/error.h"
#include "engine/io/preferences_file.h"

namespace {

template <class T>
T Get(const PreferenceValues& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // Nothing is converted: a 3 stored by SetInt is not found by GetFloat.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() { Flush(); }

std::string Preferences::DefaultFolder() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/thirdtouch";
    if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/thirdtouch";
    throw Error("neither XDG_DATA_HOME nor HOME is set; name a folder for the saves with --data-dir");
}

void Preferences::KeepIn(const std::string& newFolder) {
    // The old folder gets its last changes before its values are replaced. The members change only
    // once the new folder is open and loaded, so a throw from either leaves the old store in use.
    Flush();
    auto opened = std::make_unique<PreferencesFile>(newFolder);
    values = opened->Load();
    spare = opened->Spare();
    lost = opened->Lost();
    file = std::move(opened);
    folder = newFolder;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(values, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(values, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(values, key, std::string(fallback));
}

std::string Preferences::GetSpareString(std::string_view key) const { return Get(spare, key, std::string()); }

std::string Preferences::GetLostString(std::string_view key) const { return Get(lost.values, key, std::string()); }

void Preferences::DeleteKey(std::string_view key) { hasChanges |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    hasChanges |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (std::exchange(hasChanges, false) && file) file->Store(values);
}

bool Preferences::Flush() {
    Save();
    return !file || file->Flush();
}

bool Preferences::IsFailing() const { return file && file->IsFailing(); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without isNew a first SetInt of 0 would seem to change
    // nothing. Storing an equal value again causes no write.
    hasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}
