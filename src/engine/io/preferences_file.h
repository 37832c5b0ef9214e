// The preferences on disk: "preferences.json" and a spare copy, in a folder that is locked meanwhile.
// A thread of its own does the writing, since a synced write can take longer than several frames.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/io/preferences.h"

class PreferencesFile {
public:
    explicit PreferencesFile(const std::string& folder);

    // A damaged file is renamed, never overwritten, and the spare copy used in its place.
    PreferenceValues Load();
    // The spare copy as `Load` found it, or nothing.
    const PreferenceValues& Spare() const { return spareValues; }
    // Whether `Load` found files but none it could use, and what their damaged texts still held.
    const LostPreferences& Lost() const { return lost; }

    // Returns at once. Of several calls during one write, only the last is written next.
    void Store(PreferenceValues values);

    // Waits for the writes, tries one that failed again, and answers whether the last values are stored.
    bool Flush();
    // The last write failed, and no later one has succeeded.
    bool IsFailing() const { return isFailing; }

private:
    void WriteUntilStopped(std::stop_token stop);
    bool Write(const PreferenceValues& values, bool reportsFailure) const;

    const std::string path;
    const std::string sparePath;
    std::optional<FolderLock> folderLock;
    PreferenceValues spareValues;
    LostPreferences lost;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<PreferenceValues> waiting;
    std::optional<PreferenceValues> refused;
    bool isWriting = false;
    std::atomic<bool> isFailing = false;
    std::jthread writer;
};
