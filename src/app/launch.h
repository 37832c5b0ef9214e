// One run of the game, from its options to its first scene. This is the one place where the outside world is plugged
// into the engine: clock, preferences, locale, network and sound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/engine.h"

struct LaunchOptions {
    // A player's run has the system's clock, locale, browser and sound. Any other repeats exactly.
    bool isForPlayer = false;
    uint64_t seed = 0;
    // Empty: nothing is stored.
    std::string dataDir;
    std::string settingsFile;
    // A developer scene such as "block-training", in place of the intro.
    std::string scene;
    // These overrule the settings and the virtual clock's start.
    std::string locale;
    std::optional<DateTime> utcNow;
};

class Launch {
public:
    // Throws, with a message for the user, for bad options or settings and for a data folder that cannot be used.
    explicit Launch(const LaunchOptions& options);
    ~Launch();

    // The game server is another process, whose answers take real time.
    static bool UsesRemoteServer();

private:
    Engine engine;
};
