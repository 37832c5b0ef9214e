// Reads the tags of a text: <b>, <i>, <color=#RRGGBB>, <size=14> or <size=50%>, <br> and <sprite name=NAME>.
// Anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

// A stretch of the plain text, in bytes, that is set alike.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    bool bold = false;
    bool italic = false;
    float scale = 1;  // Of the text's own size.
    std::optional<Color> color;
    std::string sprite;  // When set, the span is one placeholder character.
};

struct MarkedText {
    std::string plain;
    std::vector<TextSpan> spans;  // In order and without gaps.
};

// `size` is the size of the text outside <size> tags.
MarkedText ParseMarkup(std::string_view text, float size);
