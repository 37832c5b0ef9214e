/*
 * Fills numbered placeholders in a text with formatted arguments. `FillPlaceholders` finds the
 * braces, `Fill` splits each placeholder into index, width and pattern, and the argument's held
 * type selects a `Write` overload. Decimal numbers are first written in full and then rounded,
 * padded and grouped as text by `Restyle`.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/utf8.h"
#include "engine/core/value_text.h"

namespace {

struct NumberStyle {
    size_t wholeDigits = 1;
    size_t decimals = 0;
    bool isGrouped = false;
};

// The count after a pattern's letter.
size_t Precision(std::string_view pattern, int fallback) {
    // A letter alone takes the fallback, so "F" means two decimals.
    const std::optional<int> count = pattern.size() == 1 ? fallback : TryParse<int>(pattern.substr(1));
    if (!count || *count < 0 || *count > 99) throw Error("\"{}\" is not a number pattern", pattern);
    return *count;
}

// The pattern must not be empty, as its first character is read at once; the `Write` overloads
// handle that case before.
NumberStyle StyleOf(std::string_view pattern) {
    if (pattern[0] == 'N') return {.decimals = Precision(pattern, 2), .isGrouped = true};
    if (pattern[0] == 'F') return {.decimals = Precision(pattern, 2)};
    if (pattern[0] == 'D') return {.wholeDigits = Precision(pattern, 1)};

    const size_t point = pattern.find('.');
    if (pattern.find_first_not_of("0.") != pattern.npos || point != pattern.rfind('.'))
        throw Error("\"{}\" is not a number pattern", pattern);
    if (point == pattern.npos) return {.wholeDigits = pattern.size()};
    // "00.0" asks for two whole digits and one decimal, which turns 3.14159 into 03.1.
    return {.wholeDigits = point, .decimals = pattern.size() - point - 1};
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when every digit was a 9, so the text grows by one digit.
    digits.insert(0, "1");
}

// Works on the shortest decimal text, so 0.35f rounds as the 0.35 it reads as, not as the binary value below it.
std::string Restyle(std::string_view shortest, NumberStyle style) {
    const bool isNegative = shortest.starts_with('-');
    if (isNegative) shortest.remove_prefix(1);
    const size_t point = std::min(shortest.find('.'), shortest.size());
    std::string fraction(shortest.substr(std::min(point + 1, shortest.size())));
    // Cut or padded to one digit more than is kept; that extra digit alone decides the rounding.
    fraction.resize(style.decimals + 1, '0');

    std::string text = std::string(shortest.substr(0, point)) + fraction.substr(0, style.decimals);
    // The point is left out until later so that a carry can cross it: 9.99 with one decimal goes
    // from 99 to 100 and ends as 10.0.
    if (fraction.back() >= '5') AddOne(text);
    const bool isZero = text.find_first_not_of('0') == text.npos;

    const size_t wholeDigits = std::max(text.size() - style.decimals, style.wholeDigits);
    text.insert(0, wholeDigits + style.decimals - text.size(), '0');
    if (style.decimals > 0) text.insert(wholeDigits, ".");
    // Works from the right, so the positions still to come do not shift: 1234567 becomes 1234,567
    // and then 1,234,567.
    for (size_t at = wholeDigits; style.isGrouped && at > 3; at -= 3) text.insert(at - 3, ",");
    // A value rounded to nothing loses its sign: -0.04 with one decimal is 0.0.
    return isNegative && !isZero ? "-" + text : text;
}

std::string Write(int64_t number, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(number);
    if (pattern[0] == 'X') return fmt::format("{:0{}X}", number, Precision(pattern, 1));
    return Restyle(std::to_string(number), StyleOf(pattern));
}

std::string Write(std::floating_point auto number, std::string_view pattern) {
    char buffer[400];             // The longest double has 309 digits before the point, or 324 after it.
    if (number == 0) number = 0;  // Drops the sign of a negative zero.
    // Fixed notation, because `Restyle` cannot read an exponent. Infinity and NaN have no digits
    // to restyle and ignore the pattern.
    const std::string shortest(buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr);
    return pattern.empty() || !std::isfinite(number) ? shortest : Restyle(shortest, StyleOf(pattern));
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }
std::string Write(TimeSpan span, std::string_view pattern) { return span.ToString(pattern); }
std::string Write(DateTime time, std::string_view pattern) {
    return pattern.empty() ? time.ToString() : time.ToString(pattern);
}

// Cuts `text` at the first separator and returns what followed it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    // The pattern comes off first, so it may hold commas and further colons: "0,-6:HH:mm" leaves
    // index 0, width -6 and pattern "HH:mm".
    const std::string_view pattern = CutOff(placeholder, ':').value_or("");
    const std::optional<int> width = TryParse<int>(CutOff(placeholder, ',').value_or("0"));
    const std::optional<int> index = TryParse<int>(placeholder);
    // A negative index turns into a huge one in the cast and fails the same test.
    if (!width || !index || static_cast<size_t>(*index) >= arguments.size()) return std::nullopt;

    const std::string value = arguments.begin()[*index].ToString(pattern);
    // A negative width pads on the right. A value wider than asked is kept whole.
    const std::string padding(std::max(0, std::abs(*width) - CharacterCount(value)), ' ');
    return *width < 0 ? value + padding : padding + value;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    return std::visit([pattern](auto held) { return Write(held, pattern); }, value);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Writes one brace and skips its twin. This test comes before the placeholder one, and
            // a single closing brace is copied as it is.
            result += text[at++];
        } else if (rest.starts_with('{')) {
            const size_t length = rest.find('}');
            const auto value = length == rest.npos ? std::nullopt : Fill(rest.substr(1, length - 1), arguments);
            if (!value) throw Error("\"{}\" has a placeholder that {} arguments cannot fill", text, arguments.size());
            result += *value;
            // Stops on the closing brace, which the loop's own step then passes.
            at += length;
        } else {
            result += text[at];
        }
    }
    return result;
}
