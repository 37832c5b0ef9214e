/*
 * Turns the preferences into JSON that carries its own digest, and keeps two copies of it on disk.
 * Store leaves the values in waiting; the writer thread takes them, writes without holding the
 * mutex, and puts them in refused if that fails, for Flush to try again. The mutex guards waiting,
 * refused and isWriting, and changed signals both new work and finished work. Load reads the same
 * files without the mutex, so it belongs before the first Store from outside.
 */
#include "engine/io/preferences_file.h"

#include <filesystem>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

// The digest of the file with these digits zeroed. A flipped bit can leave the JSON whole and change a value, or
// the name of a key, so only the digest tells such a file from a sound one. Files of older versions have none.
constexpr std::string_view kDigestKey = "~sha256";
// As long as a SHA-256 in hex, so that the digits can be exchanged in place without moving any
// other text.
const std::string kNoDigest(64, '0');

// Where the digest's digits are in the text, or npos.
size_t DigestAt(std::string_view text) {
    const std::string member = fmt::format("\"{}\": \"", kDigestKey);
    const size_t at = text.rfind(member);
    // A text that was cut off within the digits gives npos, which keeps the replacement in
    // DigestOf inside the text.
    return at == text.npos || text.size() < at + member.size() + kNoDigest.size() ? text.npos : at + member.size();
}

std::string DigestOf(std::string text, size_t at) {
    text.replace(at, kNoDigest.size(), kNoDigest);
    return EncodeHex(Sha256(text));
}

std::string Encode(const PreferenceValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) json[key] = std::visit([](auto& v) { return nlohmann::json(v); }, value);
    json[kDigestKey] = kNoDigest;
    // Invalid UTF-8 in a string is written as the replacement character; by default dump would
    // throw, and nothing would be saved.
    std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const size_t at = DigestAt(text);
    text.replace(at, kNoDigest.size(), DigestOf(text, at));
    return text;
}

bool IsIntact(std::string_view text, const nlohmann::json& json) {
    const auto digest = json.find(kDigestKey);
    if (digest == json.end()) return true;
    const size_t at = DigestAt(text);
    return digest->is_string() && at != text.npos && *digest == DigestOf(std::string(text), at);
}

std::optional<PreferenceValue> DecodeValue(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer()) return json.get<int>();
    // A float of 3 is written as 3.0, so it comes back as a float and not as an int.
    if (json.is_number_float()) return json.get<float>();
    if (json.is_null()) return std::numeric_limits<float>::quiet_NaN();  // How JSON writes what is not finite.
    return std::nullopt;
}

std::optional<PreferenceValues> Decode(std::string_view text) {
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception, and that is not an object either.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !IsIntact(text, json)) return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, member] : json.items()) {
        if (key == kDigestKey) continue;
        std::optional<PreferenceValue> value = DecodeValue(member);
        // One member of a foreign kind, such as an array, fails the whole text here, whereas
        // Salvage merely skips it.
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

void KeepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Looks for a free name, ".damaged", then ".damaged-2" and so on, because a rename would
    // replace an earlier damaged copy.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    if (failure)
        Log::Warning("{} is damaged and cannot be moved aside: {}", path, failure.message());
    else
        Log::Warning("{} is damaged; it is kept as {}", path, aside);
}

// What a damaged text still holds, taken member by member, for the values that someone else checks.
void Salvage(std::string_view text, PreferenceValues& into) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return;
    for (const auto& [key, member] : json.items()) {
        std::optional<PreferenceValue> value = key == kDigestKey ? std::nullopt : DecodeValue(member);
        // The first value for a key stays. Load reads the main file before the spare into the same
        // record, so the main file's value wins.
        if (value) into.emplace(key, std::move(*value));
    }
}

std::optional<PreferenceValues> ReadIfWhole(const std::string& path, LostPreferences& lost) {
    const std::optional<std::string> text = ReadFileIfPresent(path);
    // An absent file leaves lost untouched, which is how a first start differs from a loss.
    if (!text) return std::nullopt;
    std::optional<PreferenceValues> values = Decode(*text);
    if (!values) {
        lost.isLost = true;
        Salvage(*text, lost.values);
        KeepAside(path);
    }
    return values;
}

}  // namespace

PreferencesFile::PreferencesFile(const std::string& folder)
    : path(folder + "/preferences.json"), sparePath(path + ".spare") {
    // The folder must exist before it is locked, and the lock must be held before the thread can
    // write. The writer is the last member, so it is destroyed first: its thread is joined while
    // the mutex and the lock still exist.
    CreatePrivateFolder(folder);
    folderLock.emplace(folder);
    writer = std::jthread([this](std::stop_token stop) { WriteUntilStopped(stop); });
}

PreferenceValues PreferencesFile::Load() {
    LostPreferences damaged;
    if (std::optional<PreferenceValues> values = ReadIfWhole(path, damaged)) {
        // Only a fallback: a spare that cannot be read is rewritten at the next save.
        try {
            // A separate record, because a damaged spare is no loss while the main file is whole.
            LostPreferences damagedSpare;
            spareValues = ReadIfWhole(sparePath, damagedSpare).value_or(PreferenceValues());
        } catch (const Error& error) {
            Log::Warning("The spare copy of the preferences cannot be read: {}", error.what());
        }
        return *values;
    }

    const std::optional<PreferenceValues> spare = ReadIfWhole(sparePath, damaged);
    if (!spare) {
        lost = std::move(damaged);
        if (lost.isLost) Log::Warning("No copy of the preferences can be read; they start over");
        return {};
    }
    spareValues = *spare;
    Log::Warning("Continuing from the last good copy of the preferences, {}", sparePath);
    // Brings the main file back at once. Preferences does not mark loaded values as changed, so
    // otherwise it would stay missing until the next edit.
    Store(*spare);
    return *spare;
}

void PreferencesFile::Store(PreferenceValues values) {
    const std::lock_guard lock(mutex);
    waiting = std::move(values);
    changed.notify_all();
}

bool PreferencesFile::Flush() {
    std::unique_lock lock(mutex);
    // Once this returns, the mutex is held and the writer is idle, so the retry below cannot
    // overlap with a write of the thread.
    changed.wait(lock, [this] { return !waiting && !isWriting; });
    if (refused && Write(*refused, false)) refused.reset();
    isFailing = refused.has_value();
    return !refused;
}

void PreferencesFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // When a stop is requested, wait still answers whether something is waiting, so the last
    // values are written before the thread ends.
    while (changed.wait(lock, stop, [this] { return waiting.has_value(); })) {
        PreferenceValues values = *std::exchange(waiting, std::nullopt);
        // A disk that stays full is reported once, not at every save.
        const bool wasWorking = !std::exchange(refused, std::nullopt);
        // Set before unlocking: waiting is already empty, and Flush would otherwise take the write
        // for finished.
        isWriting = true;
        lock.unlock();
        const bool isStored = Write(values, wasWorking);
        lock.lock();
        isFailing = !isStored;
        if (!isStored) refused = std::move(values);
        isWriting = false;
        changed.notify_all();
    }
}

bool PreferencesFile::Write(const PreferenceValues& values, bool reportsFailure) const {
    try {
        const std::string text = Encode(values);
        // The spare is touched only after the main file is written, so a failure there leaves the
        // previous good copy. If only the spare fails, the whole write still counts as failed and
        // is retried.
        WritePrivateFile(path, text);
        WritePrivateFile(sparePath, text);
        return true;
    } catch (const Error& error) {
        if (reportsFailure) Log::Warning("Progress is not being saved. {}", error.what());
        return false;
    }
}
