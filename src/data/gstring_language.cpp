/*
 * Chooses the language at start-up, from the stored name or else from the device, and loads its
 * texts.
 */
#include "data/gstring.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

namespace {

constexpr std::string_view kStoredChoice = "SYSLANG";

Language gameLanguage = Language::Max;

Language DeviceLanguage() {
    const Device& device = Service<Device>();
    // Asked first because both Chinese tags shorten to "zh" below, and the loop would stop at
    // Zh_Hans.
    if (device.UsesTraditionalChinese()) return Language::Zh_Hant;
    for (const Language language : MembersOf<Language>()) {
        const std::string_view tag = LanguageTag(language);
        if (tag.substr(0, tag.find('-')) == device.LanguageCode()) return language;
    }
    return Language::EN;
}

}  // namespace

void GString::InitGameLanguage() {
    const std::string stored = Service<Preferences>().GetString(kStoredChoice);
    if (stored.empty()) {
        gameLanguage = DeviceLanguage();
        Service<Preferences>().SetString(kStoredChoice, NameOf(gameLanguage));
        Load(gameLanguage);
        return;
    }
    const Language named = EnumNamed<Language>(stored).value_or(Language::Max);
    // An unknown name, or a stored Max, falls back to English.
    const Language language = named == Language::Max ? Language::EN : named;
    Load(language);
    gameLanguage = language;
}

void GString::SetGameLanguage(Language Lang) {
    // Loading comes first: if it throws, the current language and the stored choice stay as they
    // were.
    Load(Lang);
    gameLanguage = Lang;
    Service<Preferences>().SetString(kStoredChoice, NameOf(Lang));
}

Language GString::GameLanguage() { return gameLanguage; }
