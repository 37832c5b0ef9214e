// Remembers the coverage of single glyphs, plain and outlined. Tracing and stroking is the slow part of painting a
// text; with this a counter that changes every frame only copies its digits. Private to this folder.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/core/math.h"
#include "engine/scene/system.h"

Rect WholePixelsAround(const Rect& area);

class GlyphMasks final : public System {
public:
    // Puts the current source on `cairo`, which works in pixels, through the run's glyphs grown by `outline` ems.
    void Paint(cairo_t* cairo, const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline);
    // Traces the masks that `Paint` with the same arguments would use, and paints nothing. Once the thread's processor
    // time (`ThreadMilliseconds`) has reached `deadline` it stops after the next new mask, and answers false.
    bool Trace(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, double deadline);

    // How many masks have been traced so far.
    long TracedCount() const { return tracedCount; }

private:
    struct Key {
        PangoFont* font;
        PangoGlyph glyph;
        float pixelsPerEm;
        float outline;
        float shift;  // To the right, within a pixel.

        // Through a tie, because a defaulted one compares with a literal 0 that clang-tidy takes for a null pointer.
        auto operator<=>(const Key& other) const {
            return std::tie(font, glyph, pixelsPerEm, outline, shift) <=>
                   std::tie(other.font, other.glyph, other.pixelsPerEm, other.outline, other.shift);
        }
        bool operator==(const Key&) const = default;
    };

    // What a glyph covers, row by row in runs, on one of `blocks`. A mask keeps only the rows and columns that its
    // glyph touches.
    struct Mask {
        std::unique_ptr<PangoFont, decltype(&g_object_unref)> font;  // Keeps the key's address from being reused.
        Rect pixels;                                                 // From the glyph's origin.
        unsigned char* runs = nullptr;                               // None when it covers nothing.
    };

    Mask Traced(const Key& key);
    unsigned char* Room(size_t bytes);
    const Mask& MaskOf(const Key& key);
    // Calls `visit(key, corner)` for each glyph that is drawn, `corner` being where its mask's pixels start.
    template <class Visit>
    static bool EachGlyph(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, Visit visit);

    std::map<Key, Mask> masks;
    // Many masks to a block: a surface of its own for each would cost more than its pixels.
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    size_t blockUsed = 0;
    size_t blockSize = 0;
    size_t storedBytes = 0;
    // Scratch room, kept so that tracing and painting need not allocate.
    std::vector<unsigned char> encoded;
    std::vector<unsigned char> decoded;
    long tracedCount = 0;
};
