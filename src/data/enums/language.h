// The languages of the game. A member's name is also its stored form and the suffix of its text resource.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(Language, KO, EN, JA, Zh_Hans, Zh_Hant, DE, IT, ES, FR, ID, PT_BR, VI, TR, TH, RU, HI, Max);
inline constexpr int kLanguageCount = ToInt(Language::Max);

inline std::string TextResourcePath(Language language) { return "Gstring/GSTR_" + NameOf(language); }

// As locales and fonts know it.
constexpr std::string_view LanguageTag(Language language) {
    constexpr std::string_view kTags[kLanguageCount] = {"ko", "en", "ja",    "zh-CN", "zh-TW", "de", "it", "es",
                                                        "fr", "id", "pt-BR", "vi",    "tr",    "th", "ru", "hi"};
    return language == Language::Max ? "en" : kTags[ToInt(language)];
}
