// What a game server is given by whoever runs it: its rules from the settings, baked data and a clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Settings;

namespace backend {

// What one address or one account may take in an hour; 0 for no limit.
struct QuotaLimits {
    int64_t signUpsPerAddress = 0;
    int64_t storedBytesPerAccount = 0;
    int64_t storedBytesPerAddress = 0;
};

struct Config {
    // Gives a baked file by its path under the resource folder.
    using ResourceReader = std::function<std::string(const std::string& path)>;

    // Throws, naming the setting, for a value that cannot be used. Without a URL in `backend.database` the store is
    // SQLite in `dataFolder`, or in memory when that is empty.
    static Config Read(const Settings& settings, const ResourceReader& readResource, const std::string& dataFolder);

    // A SQLite file, or a "postgresql://" URL; empty: in memory.
    std::string database;
    // Whether a commit is on the disk before its request is answered, as it always is on PostgreSQL. A single
    // player's own server on SQLite may answer once it is in the log: a power loss then costs that player's last
    // seconds, and nobody else's.
    bool syncsEachCommit = true;
    // The raw bytes of the client proof's cipher.
    std::string proofKey;
    std::string proofIv;
    std::string minimumVersion;
    int seasonWeeks = 1;
    std::vector<std::string> forbiddenWords;
    // How long a player waits alone in a room before a computer opponent joins, and the baked JSON of those.
    int computerWaitSeconds = 0;
    std::string computerOpponents;
    QuotaLimits quotas;
    // Unix seconds; the system's clock unless it is replaced.
    std::function<int64_t()> now;
};

}  // namespace backend
