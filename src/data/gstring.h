// The texts of the current language, looked up by key. The language comes from the player's stored choice or, at the
// first start, from the device.
#pragma once

#include <string>
#include <string_view>

#include "data/enums/language.h"
#include "engine/core/event.h"

class GString {
public:
    static void InitGameLanguage();

    // Loads the language and stores it as the player's choice.
    static void SetGameLanguage(Language Lang);

    // `Max` until the start-up choice.
    static Language GameLanguage();

    // Replaces the texts, leaving `GameLanguage` and the stored choice alone. A faulty resource throws.
    static void Load(Language Lang);

    // "Null" for an empty key, and the key itself when it has no text.
    static std::string Get(std::string_view StringKey);
    static std::string GetInspector(std::string_view StringKey) { return Get(StringKey); }

    static bool Has(std::string_view StringKey);

    // Raised after every successful load.
    static Event<> ChangeLanguage;
};
