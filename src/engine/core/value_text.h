// Values to and from the text of XML attributes, table cells and settings, whatever the locale.
// A type joins by overloading `ParseValue`, which throws `Error` for a text that is no such value, and `PrintValue`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

// Numbers tolerate surrounding white space and a plus sign; texts are never trimmed.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);

// "x,y", "x,y,z", "x,y,z,w", or one number for all.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);

// "#RRGGBB" or "#RRGGBBAA", optionally followed by an alpha: "#221A4A 0.6".
void ParseValue(std::string_view text, Color& value);

int ParseEnumMember(std::string_view text, const EnumTable& table);

// A member's name or a number.
template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumMember(text, EnumTableOf(value)));
}

// Floats print in the shortest form that reads back the same.
std::string PrintValue(bool value);
std::string PrintValue(int value);
std::string PrintValue(int64_t value);
std::string PrintValue(float value);
std::string PrintValue(double value);
std::string PrintValue(const std::string& value);

template <NamedEnum E>
std::string PrintValue(E value) {
    return NameOf(value);
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        return Parse<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}
