#include "standins/device_id.h"

#include <algorithm>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/uuid.h"
#include "engine/io/preferences.h"

namespace {

constexpr const char* kKey = "StandIn_DeviceId";

// A platform's sign-in outlives the game's saves, so the id also has a file of its own beside them: damage that
// leaves nothing of the preferences readable still signs in to the same account. Empty while they are in memory.
std::string IdFile(const Preferences& preferences) {
    return preferences.Folder().empty() ? std::string() : preferences.Folder() + "/device_id";
}

bool IsId(std::string_view text) {
    return text.size() == 36 && std::ranges::all_of(text, [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f') || letter == '-';
           });
}

}  // namespace

std::string DeviceId() {
    Preferences& preferences = Service<Preferences>();
    const std::string file = IdFile(preferences);
    const std::optional<std::string> kept = file.empty() ? std::nullopt : ReadFileIfPresent(file);
    std::string id = preferences.GetString(kKey);
    if (id.empty()) {
        // Its own file before the damaged preferences, in which a flipped bit may have fallen on the id itself.
        id = kept && IsId(*kept) ? *kept : preferences.GetLostString(kKey);
        if (id.empty()) id = NewUuid();
        preferences.SetString(kKey, id);
    }
    if (!file.empty() && kept != id) WritePrivateFile(file, id);
    return id;
}
