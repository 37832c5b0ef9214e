#include "standins/device_id.h"

#include "engine/core/uuid.h"
#include "engine/io/preferences.h"

std::string DeviceId() {
    constexpr const char* kKey = "StandIn_DeviceId";
    Preferences& preferences = Service<Preferences>();
    if (preferences.GetString(kKey).empty()) {
        // A platform's sign-in outlives the game's damaged saves; a wrong id only signs in to another account.
        const std::string lost = preferences.GetLostString(kKey);
        preferences.SetString(kKey, lost.empty() ? NewUuid() : lost);
    }
    return preferences.GetString(kKey);
}
