// Asks the game's forbidden-word list about a text. The list is loaded on first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/profanity/slang_filter.h"

class StringFilter {
public:
    // Builds the filter anew; without a list nothing is forbidden.
    static void Load();
    static bool IsWrong(std::string_view Message);

private:
    static inline std::optional<WrongFilter::SlangFilter> m_Filter;
    static inline std::string SlangData;
};
