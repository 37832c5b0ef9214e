/*
 * Turns text into values and back without the locale. Numbers go through ParseNumber, which
 * demands that the whole trimmed text be used; vectors and a colour's separate alpha are handed
 * piece by piece to the ParseValue overloads. A text that does not fit ends in an Error quoting
 * it.
 */
#include "engine/core/value_text.h"

#include <charconv>

#include "engine/core/strings.h"

namespace {

// from_chars stops quietly at the first character it cannot use, so the end is compared too:
// "12px" is refused.
template <class T, class... Base>
bool ReadWhole(std::string_view text, T& value, Base... base) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return problem == std::errc() && end == text.data() + text.size();
}

template <class T>
void ParseNumber(std::string_view text, T& value, std::string_view kind) {
    std::string_view digits = Trim(text);
    // from_chars knows a minus but no plus. "+-5" keeps its plus and therefore fails, instead of
    // passing as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    T number{};
    // from_chars also reads "inf" and "nan" into floats, hence the finite check. The caller's
    // value is untouched on failure.
    if (!ReadWhole(digits, number) || !std::isfinite(number)) throw Error("\"{}\" is not {}", text, kind);
    value = number;
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> numbers = Split(text, ',');
    const int count = static_cast<int>(numbers.size());
    if (count != 1 && count != Vector::length()) throw Error("\"{}\" is not {} numbers", text, Vector::length());
    // With one number, i % 1 is 0 for each component, so "2" fills them all; otherwise the index
    // is i itself.
    for (int i = 0; i < Vector::length(); ++i) ParseValue(numbers[i % count], value[i]);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    const std::string_view word = Trim(text);
    value = word == "true" || word == "True";
    if (!value && word != "false" && word != "False") throw Error("\"{}\" is neither true nor false", text);
}

void ParseValue(std::string_view text, int& value) { ParseNumber(text, value, "a whole number"); }
void ParseValue(std::string_view text, int64_t& value) { ParseNumber(text, value, "a whole number"); }
void ParseValue(std::string_view text, float& value) { ParseNumber(text, value, "a number"); }
void ParseValue(std::string_view text, double& value) { ParseNumber(text, value, "a number"); }
void ParseValue(std::string_view text, std::string& value) { value = text; }
void ParseValue(std::string_view text, Vec2& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec3& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec4& value) { ParseVector(text, value); }

void ParseValue(std::string_view text, Color& value) {
    const std::vector<std::string_view> words = Words(text);
    // Another number of words leaves hex empty, and the length check then fails before hex[0] is
    // read.
    const std::string_view hex = words.size() == 1 || words.size() == 2 ? words[0] : "";
    uint32_t bits = 0;
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' || !ReadWhole(hex.substr(1), bits, 16)) {
        throw Error("\"{}\" is not a colour", text);
    }
    // Six digits get an opaque alpha, so both forms share one layout: 221A4A becomes 221A4AFF.
    if (hex.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    // A second word replaces the alpha, even one given by eight digits.
    if (words.size() == 2) ParseValue(words[1], value.a);
}

int ParseEnumMember(std::string_view text, const EnumTable& table) {
    // Names come first; a number is tried only when the table has no such name, and it is not
    // looked up in the table.
    if (const std::optional<int> member = table.Find(Trim(text))) return *member;
    if (const std::optional<int> number = TryParse<int>(text)) return *number;
    throw Error("\"{}\" is no member of {}", text, table.Name());
}

std::string PrintValue(bool value) { return value ? "true" : "false"; }
std::string PrintValue(int value) { return std::to_string(value); }
std::string PrintValue(int64_t value) { return std::to_string(value); }
std::string PrintValue(float value) { return fmt::format("{}", value); }
std::string PrintValue(double value) { return fmt::format("{}", value); }
std::string PrintValue(const std::string& value) { return value; }
