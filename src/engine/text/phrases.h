// Where a line may not break inside a word. Japanese runs its words together, and breaking between any two of its
// characters cuts words such as 操作 in half, so its phrases are found by the script of their letters: a word of kanji,
// katakana or latin letters, then the hiragana and closing marks that hang on it.
#pragma once

#include <string_view>
#include <vector>

struct TextRange {
    size_t begin = 0;  // In bytes.
    size_t end = 0;

    bool operator==(const TextRange&) const = default;
};

// The phrases of two or more letters in a valid UTF-8 text; none for languages that space their words.
std::vector<TextRange> PhrasesToKeepWhole(std::string_view text, std::string_view language);
