// A text shaped by Pango and broken into lines. Private to this folder.
// It is measured in ems from its top left corner, y down, so one shaping serves every font size and screen scale.
#pragma once

#include <memory>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/phrases.h"
#include "engine/text/text_style.h"

class TextLayout {
public:
    // The font size, in pixels, at which Pango shapes.
    static constexpr float kShapingSize = 64;
    // The free room in a line's height, in ems.
    static constexpr float kLeading = 0.2f;

    struct Line {
        PangoLayoutLine* shaped = nullptr;
        float left = 0;
        float width = 0;
        float baseline = 0;
        float scale = 1;  // Of its largest letters.
    };

    // Glyphs of one font and colour.
    struct Run {
        PangoGlyphItem* glyphs = nullptr;
        Vec2 origin{};
        float lineScale = 1;
        std::optional<Color> color;
    };

    struct Icon {
        Sprite sprite;
        Rect area;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    // Breaks lines longer than `width`; 0 breaks none. A longer word sticks out unless `splitWords` is set.
    void Wrap(float width, bool splitWords);

    Vec2 Size() const { return size; }
    // What the glyphs cover.
    Rect Ink() const { return ink; }
    const std::vector<Run>& Runs() const { return runs; }
    const std::vector<Icon>& Icons() const { return icons; }
    Rect Caret(size_t index) const;

private:
    void ApplySpans();
    void KeepPhrases(bool keep);
    void PlaceLines();
    void PlaceRuns(const Line& line);
    const TextSpan& SpanOf(const PangoGlyphItem& glyphs) const;

    TextStyle style;
    MarkedText text;
    std::vector<TextRange> phrases;  // that no line break may split
    bool keepsPhrases = true;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout;
    std::vector<Line> lines;
    std::vector<Run> runs;
    std::vector<Icon> icons;
    Vec2 size{};
    Rect ink;
};
