// The values that can change without a new release: which league rooms are open, and the newest version.
// There are no defaults; until a fetch has succeeded, readers see none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/manager.h"

class RemoteConfigManager final : public Manager<RemoteConfigManager> {
public:
    struct UserMatchConfig {
        std::vector<std::string> Rooms;  // grade names, ascending
        std::vector<int> Locks;          // the league modes that are closed
    };

    // Does nothing while a fetch is under way. A failed one keeps the old values and may be tried again.
    Future<> FetchDataAsync();

    bool isFetched = false;
    std::optional<std::string> Version;
    std::optional<UserMatchConfig> userMatchConfig;

private:
    Routine Fetch();
    void Apply();

    bool isRun = false;
};
