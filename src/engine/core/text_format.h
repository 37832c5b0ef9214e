// Fills the numbered placeholders of localised texts, and writes numbers by pattern, alike in every locale.
//
//     FormatText("{1} costs {0:N0}", 12500, name)        FormatNumber(2.25f, "F1")  ->  "2.3"
//
// Number patterns: none (the shortest text that reads back), "N0" (grouped by commas), "F1" (fixed decimals),
// "D2" and "X4" (padded decimal and hexadecimal integers), and zeros such as "00" or "0.0000". Halves round away
// from zero. Dates and time spans take the patterns of their ToString.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"

// One value to be written. It does not own a text that it is made from.
class FormatArgument {
public:
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
    FormatArgument(TimeSpan span) : value(span) {}
    FormatArgument(DateTime time) : value(time) {}

    // Throws for a pattern that does not suit the value. A text ignores its pattern.
    std::string ToString(std::string_view pattern) const;

private:
    std::variant<int64_t, float, double, std::string_view, TimeSpan, DateTime> value;
};

template <class Number>
requires std::is_arithmetic_v<Number> std::string FormatNumber(Number number, std::string_view pattern = {}) {
    return FormatArgument(number).ToString(pattern);
}

// A placeholder is "{index[,width][:pattern]}"; "{{" and "}}" are braces. Throws for one that is malformed or has
// no argument; arguments that no placeholder names are fine.
std::string FillPlaceholders(std::string_view text, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view text, const Arguments&... arguments) {
    return FillPlaceholders(text, {FormatArgument(arguments)...});
}
