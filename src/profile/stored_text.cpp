#include "profile/stored_text.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

void KeepDamagedText(std::string_view key, std::string_view fault) {
    Preferences& preferences = Service<Preferences>();
    const std::string text = preferences.GetString(key);
    for (int number = 1;; ++number) {
        const std::string backupKey = fmt::format("{}_Damaged{}", key, number);
        if (preferences.HasKey(backupKey) && preferences.GetString(backupKey) != text) continue;
        preferences.SetString(backupKey, text);
        Log::Warning("The stored {} is damaged and was kept as {}: {}", key, backupKey, fault);
        return;
    }
}
