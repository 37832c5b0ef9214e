/*
 * Sets stored texts aside under numbered backup keys in the preferences. The original stays in
 * place for the caller to replace or delete.
 */
#include "profile/stored_text.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

std::string KeepText(std::string_view key, std::string_view kind, std::string_view text) {
    Preferences& preferences = Service<Preferences>();
    for (int number = 1;; ++number) {
        std::string backupKey = fmt::format("{}_{}{}", key, kind, number);
        // Only a different text moves the search on; with another text in number 1 and this one in
        // number 2, number 2 is answered.
        if (preferences.HasKey(backupKey) && preferences.GetString(backupKey) != text) continue;
        preferences.SetString(backupKey, text);
        return backupKey;
    }
}

void KeepDamagedText(std::string_view key, std::string_view fault) {
    const std::string backupKey = KeepText(key, "Damaged", Service<Preferences>().GetString(key));
    Log::Warning("The stored {} is damaged and was kept as {}: {}", key, backupKey, fault);
}
