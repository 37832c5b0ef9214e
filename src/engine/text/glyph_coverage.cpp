/*
 * Lays the text out with Pango and looks for glyphs flagged as unknown in the shaped runs; a text
 * that yields no runs passes.
 */
#include "engine/text/glyph_coverage.h"

#include <algorithm>
#include <span>

#include "engine/text/text_layout.h"

bool HasEveryGlyph(std::string_view text) {
    TextLayout layout(text, {});
    layout.Wrap(0, false);
    const auto isUnknown = [](const PangoGlyphInfo& info) { return (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0; };
    return std::ranges::none_of(layout.Runs(), [&](const TextLayout::Run& run) {
        const PangoGlyphString& shaped = *run.glyphs->glyphs;
        return std::ranges::any_of(std::span(shaped.glyphs, shaped.num_glyphs), isUnknown);
    });
}
