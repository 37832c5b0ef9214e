// A text in a style, ready to be measured and drawn in a box. Setting things is free: the text is shaped only
// when it is measured or drawn, and rasterised only when it is drawn, at the size it has on the screen.
#pragma once

#include <memory>
#include <string>

#include "engine/text/text_style.h"

class DrawContext;

// How many glyph masks the texts have traced so far, which a rehearsed text's first drawing leaves as it is.
long TracedGlyphMasks();

class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    // The box that the text needs at its full size; a wrapping text wraps at `width` when that is above 0.
    Vec2 PreferredSize(float width = 0) const;
    // Whether the text stays inside a box of this size, after wrapping and shrinking.
    bool Fits(Vec2 box) const;
    // The font size that it gets in such a box.
    float FittedSize(Vec2 box) const;
    // The upright line, of no width, before the byte at `index` of the text without its tags.
    Rect Caret(const Rect& box, size_t index) const;

    // `color` fills the letters outside <color> tags; its alpha fades everything.
    void Draw(DrawContext& context, const Rect& box, Color color);
    // Traces the glyphs that drawing in a box of this size at `pixelScale` screen pixels per unit will use, so that
    // the first drawing only copies them. False when it stopped at `deadline` (`GlyphMasks::Trace`).
    bool Rehearse(Vec2 box, float pixelScale, double deadline) const;

private:
    struct Cache;
    bool IsBlank() const { return text.empty() || style.size <= 0; }
    Cache& Shaped() const;
    Cache& Fitted(Vec2 box) const;

    std::string text;
    TextStyle style;
    mutable std::unique_ptr<Cache> cache;
};
