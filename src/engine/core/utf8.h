// Texts are UTF-8 everywhere; these functions treat them as characters (code points) rather than bytes.
// A byte that belongs to no character counts as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

int CharacterCount(std::string_view text);

// The first `count` characters, with `count` clamped to the text. The result points into `text`.
std::string_view FirstCharacters(std::string_view text, int count);

// Maps each character of any script to one character, so the count never changes ("ß" stays). Ignores the locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
