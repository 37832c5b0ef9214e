// A laid-out text painted at one scale into the shared sheets. Private to this folder.
// The letters are kept apart from what has a colour of its own (outline, shadow, <color> spans), so that tinting
// and fading never repaint.
#pragma once

#include <optional>

#include "engine/text/text_sheets.h"
#include "engine/text/text_style.h"

class DrawContext;
class TextLayout;

class TextRaster {
public:
    // `fontSize` is in the units of the style's shadow, `scale` in pixels per such unit.
    TextRaster(const TextLayout& layout, const TextStyle& style, float fontSize, float scale);

    // Traces the glyph masks that such a raster needs, and paints nothing. False when it stopped at `deadline`
    // (`GlyphMasks::Trace`) before it was done.
    static bool Trace(const TextLayout& layout, const TextStyle& style, float fontSize, float scale, double deadline);

    float Scale() const { return scale; }
    // False once its pixels are gone and it has to be painted again.
    bool IsValid() const;

    void Draw(DrawContext context, Vec2 topLeft, Color color) const;

private:
    float scale;
    Rect area;  // From the layout's top left corner, y up.
    std::optional<SheetPatch> letters;
    std::optional<SheetPatch> backing;
};
