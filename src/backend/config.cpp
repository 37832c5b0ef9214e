/*
 * Turns the operator's settings, a data folder and two baked files into the `Config` that a server
 * runs on, and rejects by its key a value that cannot be used.
 */
#include "backend/config.h"

#include <ctime>

#include "engine/core/crypto.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

std::string BytesOf(const Settings& settings, const char* key, size_t count) {
    // Text that is not Base64 becomes an empty string here, so the count below turns it away
    // together with keys of the wrong length.
    const std::string bytes = DecodeBase64(settings.Text(key)).value_or("");
    if (bytes.size() != count) settings.Reject(key, std::to_string(count) + " bytes in Base64");
    return bytes;
}

}  // namespace

Config Config::Read(const Settings& settings, const ResourceReader& readResource, const std::string& dataFolder) {
    // The shifts by 20 turn megabytes into bytes, 5 into 5,242,880; widening to `int64_t` first
    // keeps 2,048 and more from overflowing.
    Config config{
        .database = dataFolder.empty() ? "" : dataFolder + "/server.db",
        .proofKey = BytesOf(settings, "server.proof_key", 32),
        .proofIv = BytesOf(settings, "server.proof_iv", 16),
        .minimumVersion = settings.Text("backend.minimum_version"),
        .seasonWeeks = settings.Integer("backend.season_weeks"),
        .computerWaitSeconds = settings.Integer("rooms.computer_wait_seconds"),
        .computerOpponents = readResource("Server/LeagueOpponents.json"),
        .quotas = {.signUpsPerAddress = settings.Integer("limits.sign_ups_per_address_per_hour"),
                   .storedBytesPerAccount = int64_t{settings.Integer("limits.stored_mb_per_account_per_hour")} << 20,
                   .storedBytesPerAddress = int64_t{settings.Integer("limits.stored_mb_per_address_per_hour")} << 20},
        .now = [] { return int64_t{std::time(nullptr)}; },
    };
    if (const std::string& url = settings.Text("backend.database"); !url.empty()) {
        if (!url.starts_with("postgresql://") && !url.starts_with("postgres://")) {
            settings.Reject("backend.database", "a postgresql:// URL, or nothing");
        }
        config.database = url;
    }
    if (config.seasonWeeks < 1) settings.Reject("backend.season_weeks", "1 or more");

    const std::string wordList = readResource("WrongString/wrongstring");
    // Each word is copied, because the views point into `wordList`, which is gone once this
    // returns.
    for (const std::string_view word : Words(wordList)) config.forbiddenWords.emplace_back(word);
    return config;
}

}  // namespace backend
