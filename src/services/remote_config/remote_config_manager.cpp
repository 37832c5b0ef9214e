/*
 * Fetches the remote values, makes them current and copies them into the public members. Fetch
 * waits for the service and calls Apply only after a success; other outcomes are logged and leave
 * the members alone. Apply takes UserMatch first and the version only if that could be parsed, so
 * the two change together or not at all.
 */
#include "services/remote_config/remote_config_manager.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "services/remote_config/remote_config_service.h"

namespace {

struct UserMatchValue {
    struct Lists {
        void Fields(FieldVisitor& field) {
            field("Rooms", rooms);
            field("Locks", locks);
        }

        // Optional, so that a missing list can be told from an empty one. An empty Locks is valid;
        // a missing one is an error.
        std::optional<std::vector<std::string>> rooms;
        std::optional<std::vector<int>> locks;
    };

    void Fields(FieldVisitor& field) { field("UserMatch", lists); }

    Lists lists;
};

RemoteConfigManager::UserMatchConfig ParseUserMatch(const std::string& text) {
    const auto [rooms, locks] = FromJson<UserMatchValue>(text).lists;
    if (!rooms || !locks) throw Error("it needs both Rooms and Locks");
    return {*rooms, *locks};
}

// Gives a caller that comes during a fetch a task to await that does no work. It does not wait for
// the running fetch.
Routine Nothing() { co_return; }

}  // namespace

Future<> RemoteConfigManager::FetchDataAsync() { return StartTask(isRun ? Nothing() : Fetch()); }

Routine RemoteConfigManager::Fetch() {
    Log::Debug("Fetching data...");
    isRun = true;
    RemoteConfigService& service = Service<RemoteConfigService>();
    const TimeSpan noCache;
    const FetchStatus status = co_await service.Fetch(noCache);
    if (status == FetchStatus::Success) {
        // Activation must end before Apply, which reads the service's current texts.
        co_await service.Activate();
        Apply();
    } else if (status == FetchStatus::Pending) {
        Log::Warning("Retrieval hasn't finished.");
    } else {
        Log::Warning("FetchComplete was unsuccessful\nLastFetchStatus: {}", NameOf(status));
    }
    // Reached after a success, a failure and a pending fetch alike, so that the next call can
    // fetch again.
    isRun = false;
}

void RemoteConfigManager::Apply() {
    const RemoteConfigService& service = Service<RemoteConfigService>();
    Log::Debug("Remote data loaded and ready for use. Last fetch time {}.", service.LastFetchTime().ToString());
    const std::string userMatch = service.Value("UserMatch");
    Log::Debug("UserMatch: {}", userMatch);
    try {
        // Parsing throws before the assignment, so a malformed text keeps the earlier
        // configuration.
        userMatchConfig = ParseUserMatch(userMatch);
    } catch (const Error& error) {
        return Log::Warning("The remote value UserMatch is malformed: {}", error.what());
    }
    // If the service does not know the key, this becomes an empty text, which is not the same as
    // no value.
    Version = service.Value("Version");
    Log::Debug("Version: {}", *Version);
    isFetched = true;
}
