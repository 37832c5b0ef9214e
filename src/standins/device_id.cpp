#include "standins/device_id.h"

#include "engine/core/uuid.h"
#include "engine/io/preferences.h"

std::string DeviceId() {
    constexpr const char* kKey = "StandIn_DeviceId";
    Preferences& preferences = Service<Preferences>();
    if (preferences.GetString(kKey).empty()) preferences.SetString(kKey, NewUuid());
    return preferences.GetString(kKey);
}
