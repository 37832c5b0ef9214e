// How a text is set and decorated. Lengths are design pixels.
// The fill colour is not part of the style: it is given when drawing and costs nothing to change.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

NAMED_ENUM(TextAlign, Left, Centre, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

// How much of the spare room goes to the left of, or above, the text.
constexpr float AlignShare(TextAlign align) { return static_cast<float>(align) / 2; }
constexpr float AlignShare(VerticalAlign align) { return static_cast<float>(align) / 2; }

struct TextStyle {
    float size = 28;
    // Above 0, a text too large for its box shrinks, down to this size.
    float minSize = 0;
    bool bold = true;
    bool italic = false;
    bool wrap = false;
    // Reads <b>, <i>, <color=#RRGGBB>, <size=14> (or 50%), <br> and <sprite name=NAME>. Clear it for players' texts.
    bool tags = true;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    float letterSpacing = 0;

    // The visible width of the outline, as a share of the size so that it shrinks with the text. The kit uses 0.11.
    float outline = 0;
    Color outlineColor{0x22 / 255.0f, 0x1A / 255.0f, 0x4A / 255.0f};
    // A hard copy behind the text, shifted by this much (y up).
    Vec2 shadow{};
    Color shadowColor = outlineColor;
    // Multiply the fill colour from the top to the bottom of each line.
    Color gradientTop;
    Color gradientBottom;

    bool operator==(const TextStyle&) const = default;
};
