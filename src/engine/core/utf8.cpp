/*
 * Decodes and encodes UTF-8 by hand, without the C library. TakeCharacter is the one decoder: it
 * cuts a character off the front of a view, and decoding, validating, counting and cutting are
 * loops around it, so they agree on what a broken byte counts as. Case mapping decodes the text,
 * maps each code point in a fixed locale and encodes the result.
 */
#include "engine/core/utf8.h"

#include <clocale>
#include <cwctype>

#include "engine/core/error.h"

namespace {

// The smallest character that needs one to four bytes, and the marker bits of its first byte.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadMarker[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// Needs a text that is not empty. A failure consumes just the lead byte, so the bytes after it are
// tried again as leads: a final E2 82 yields two U+FFFD.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xE2 passes two comparisons, so two bytes follow; a stray 0x80 to 0xBF passes none and is
    // refused. 0xF8 counts three, but its code is at least 0x200000 and fails the range check.
    const size_t following = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
    if (following == 0 || following > text.size()) return kReplacementCharacter;
    char32_t code = lead - kLeadMarker[following];
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a character written longer than needed, such as C0 80 for zero.
    if (code < kSmallest[following] || !IsCharacter(code)) return kReplacementCharacter;
    text.remove_prefix(following);
    return code;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode) throw Error("the C library has no C.UTF-8 locale");
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(character, unicode);
    return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacementCharacter;
        // U+20AC reaches two limits, so it is written as E2 and two more bytes, 82 and AC.
        int following = (code >= kSmallest[1]) + (code >= kSmallest[2]) + (code >= kSmallest[3]);
        text += static_cast<char>(kLeadMarker[following] | code >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return text;
}

// Whether each character encodes as it was found: only a U+FFFD that is written as one stands for itself.
bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::string_view rest = text;
        if (TakeCharacter(text) == kReplacementCharacter &&
            rest.substr(0, rest.size() - text.size()) != kReplacementText)
            return false;
    }
    return true;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }
std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }
