/*
 * Paints glyph runs from remembered coverage masks, and can trace those masks ahead of time. Paint
 * and Trace both walk a run through EachGlyph, which gives each drawn glyph a key and a
 * whole-pixel place, so a Trace prepares the very keys that Paint will ask for. MaskOf finds the
 * mask of a key or has Traced draw it with cairo, trim it and store it as runs in a block. The
 * store and the scratch buffers belong to the object, so calls on it must not overlap.
 */
#include "engine/text/glyph_masks.h"

#include <cstring>
#include <span>

#include "engine/core/processor_time.h"
#include "engine/text/text_layout.h"

namespace {

// Glyphs start on quarters of a pixel, so one glyph at one size and outline needs at most four
// masks.
constexpr float kShiftsPerPixel = 4;
// About 12 MB of coverage, and some hundred bytes a mask besides. The lobby's rehearsal of its windows fills the
// store early, and a clearing would undo that.
constexpr size_t kMostStoredBytes = 12'000'000;
// Enough for a few thousand masks. Blocks this large are mapped apart, so a clearing gives them back to the system.
constexpr size_t kBlockBytes = size_t{1} << 20;

// One em is kShapingSize * PANGO_SCALE Pango units and comes out as `pixelsPerEm`.
Vec2 ToPixels(int x, int y, float pixelsPerEm) {
    return Vec2(x, y) * (pixelsPerEm / (TextLayout::kShapingSize * PANGO_SCALE));
}

int Stride(int width) { return cairo_format_stride_for_width(CAIRO_FORMAT_A8, width); }

// Most of a glyph's pixels are either empty or full, so its coverage is kept as runs. A byte below kFull starts a
// run of that many plus one empty pixels, one below kLiterals a run of full ones, and any other byte the pixels that
// follow it as they are.
constexpr unsigned char kFull = 0x40;
constexpr unsigned char kLiterals = 0x80;
// The limits follow from the token ranges: 0x00 to 0x3f stand for 1 to 64 empty pixels, 0x80 to
// 0xff for 1 to 128 literal ones.
constexpr size_t kLongestRun = kFull;
constexpr size_t kMostLiterals = 0x100 - kLiterals;

// The row 0 0 0 90 200 255 255 becomes 0x02, then 0x81 90 200, then 0x41. No run goes on into the
// next row, so Decode can work row by row.
void Encode(std::span<const unsigned char> row, std::vector<unsigned char>& runs) {
    const auto isPartial = [](unsigned char alpha) { return alpha != 0 && alpha != 255; };
    for (size_t x = 0; x < row.size();) {
        const unsigned char alpha = row[x];
        size_t end = x + 1;
        if (isPartial(alpha)) {
            while (end < row.size() && end - x < kMostLiterals && isPartial(row[end])) ++end;
            runs.push_back(static_cast<unsigned char>(kLiterals + (end - x - 1)));
            runs.insert(runs.end(), row.begin() + static_cast<ptrdiff_t>(x), row.begin() + static_cast<ptrdiff_t>(end));
        } else {
            while (end < row.size() && end - x < kLongestRun && row[end] == alpha) ++end;
            runs.push_back(static_cast<unsigned char>((alpha == 0 ? 0 : kFull) + (end - x - 1)));
        }
        x = end;
    }
}

// Answers where the next row's runs start.
const unsigned char* Decode(const unsigned char* runs, std::span<unsigned char> row) {
    // The runs do not tell where a row ends, so `row` must be as wide as the one that was encoded.
    for (size_t x = 0; x < row.size();) {
        const unsigned char token = *runs++;
        if (token >= kLiterals) {
            const size_t count = token - kLiterals + 1;
            std::memcpy(&row[x], runs, count);
            runs += count;
            x += count;
        } else {
            const size_t count = (token & (kFull - 1)) + 1;
            std::memset(&row[x], token < kFull ? 0 : 255, count);
            x += count;
        }
    }
    return runs;
}

Rect PixelsCovered(PangoFont* font, PangoGlyph glyph, float pixelsPerEm, float outline) {
    PangoRectangle ink;
    // Takes the ink and not the logical extents, since a glyph's strokes may reach past its
    // advance.
    pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
    // The extents are rounded at the shaping size, and the glyph may be shifted by up to a pixel.
    const float margin = (outline + 1 / TextLayout::kShapingSize) * pixelsPerEm + 1;
    return WholePixelsAround({ToPixels(ink.x, ink.y, pixelsPerEm) - margin,
                              ToPixels(ink.x + ink.width, ink.y + ink.height, pixelsPerEm) + margin});
}

}  // namespace

Rect WholePixelsAround(const Rect& area) {
    return {{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
}

GlyphMasks::Mask GlyphMasks::Traced(const Key& key) {
    const Rect covered = PixelsCovered(key.font, key.glyph, key.pixelsPerEm, key.outline);
    const int width = static_cast<int>(covered.Size().x);
    const int height = static_cast<int>(covered.Size().y);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    cairo_t* cairo = cairo_create(surface.get());
    // Moves the glyph's origin so that `covered.min` falls on the surface's corner: with a minimum
    // of -3 and a shift of 0.25 it lies at x 3.25.
    cairo_translate(cairo, key.shift - covered.min.x, -covered.min.y);
    const float scale = key.pixelsPerEm / TextLayout::kShapingSize;
    cairo_scale(cairo, scale, scale);

    PangoGlyphInfo info{.glyph = key.glyph};
    int cluster = 0;
    PangoGlyphString single{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, key.font, &single);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside and half outside the path, so it takes twice the outline to grow
    // the glyph by that much.
    cairo_set_line_width(cairo, 2 * key.outline * TextLayout::kShapingSize);
    // Keeps the path, which the fill still needs.
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    // Cairo wants a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());

    // The margins that were left for the glyph to move about in are mostly empty.
    const unsigned char* const traced = cairo_image_surface_get_data(surface.get());
    const int tracedStride = cairo_image_surface_get_stride(surface.get());
    // The bounds start inside out, and a glyph that covers nothing leaves them so.
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::span row(traced + static_cast<ptrdiff_t>(y) * tracedStride, width);
        const auto first = std::ranges::find_if(row, [](unsigned char alpha) { return alpha != 0; });
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), [](unsigned char alpha) { return alpha != 0; });
        left = std::min(left, static_cast<int>(first - row.begin()));
        // Counted from the reverse end, this is one past the last covered pixel: 7 when pixel 6 is
        // the last.
        right = std::max(right, static_cast<int>(row.rend() - last));
        top = std::min(top, y);
        bottom = y + 1;
    }

    Mask mask{{static_cast<PangoFont*>(g_object_ref(key.font)), g_object_unref}, {}, nullptr};
    // The blank mask is remembered as well, so such a glyph is not traced again.
    if (left >= right) return mask;
    mask.pixels = {covered.min + Vec2(left, top), covered.min + Vec2(right, bottom)};
    encoded.clear();
    for (int y = top; y < bottom; ++y) {
        Encode(std::span(traced + static_cast<ptrdiff_t>(y) * tracedStride + left, right - left), encoded);
    }
    // The size is known only after encoding, hence the detour through `encoded`.
    mask.runs = Room(encoded.size());
    std::ranges::copy(encoded, mask.runs);
    storedBytes += encoded.size();
    return mask;
}

unsigned char* GlyphMasks::Room(size_t bytes) {
    // A mask never straddles two blocks; one larger than kBlockBytes gets a block of its own size.
    // After a clearing the empty list alone starts a new block, whatever `blockUsed` says. Blocks
    // do not grow, so the pointers handed out hold until `blocks` is cleared.
    if (blocks.empty() || blockUsed + bytes > blockSize) {
        blockSize = std::max(kBlockBytes, bytes);
        blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(blockSize));
        blockUsed = 0;
    }
    unsigned char* const room = blocks.back().get() + blockUsed;
    blockUsed += bytes;
    return room;
}

// Stops and answers false as soon as `visit` does.
template <class Visit>
bool GlyphMasks::EachGlyph(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, Visit visit) {
    int pen = 0;
    for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        const Vec2 place = origin + ToPixels(pen + info.geometry.x_offset, info.geometry.y_offset, pixelsPerEm);
        // Moves on before the test below, so a glyph that is not drawn still takes up its width.
        pen += info.geometry.width;
        if (info.glyph == PANGO_GLYPH_EMPTY || !run.item->analysis.font) continue;

        // Baselines lie on whole pixels, which keeps small text sharp.
        const float x = std::round(place.x * kShiftsPerPixel) / kShiftsPerPixel;
        // An x of 12.37 rounds to 12.25, a shift of 0.25 at pixel 12; 12.9 rounds to 13, a shift
        // of 0 at pixel 13.
        const Key key{run.item->analysis.font, info.glyph, pixelsPerEm, outline, x - std::floor(x)};
        if (!visit(key, Vec2{std::floor(x), std::round(place.y)})) return false;
    }
    return true;
}

void GlyphMasks::Paint(cairo_t* cairo, const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline) {
    EachGlyph(run, origin, pixelsPerEm, outline, [&](const Key& key, Vec2 place) {
        const Mask& mask = MaskOf(key);
        // Nothing to paint, but the walk goes on.
        if (!mask.runs) return true;
        const int width = static_cast<int>(mask.pixels.Size().x);
        const int height = static_cast<int>(mask.pixels.Size().y);
        // Cairo pads the rows, so a stride may be larger than the width; Decode fills only the
        // width.
        const int stride = Stride(width);
        decoded.resize(static_cast<size_t>(stride) * height);
        const unsigned char* runs = mask.runs;
        for (int y = 0; y < height; ++y) {
            runs = Decode(runs, std::span(&decoded[static_cast<size_t>(y) * stride], width));
        }
        // The surface borrows `decoded`, which the next glyph overwrites, so it must be gone
        // before the visit ends.
        cairo_surface_t* const surface =
            cairo_image_surface_create_for_data(decoded.data(), CAIRO_FORMAT_A8, width, height, stride);
        const Vec2 corner = place + mask.pixels.min;
        cairo_mask_surface(cairo, surface, corner.x, corner.y);
        cairo_surface_destroy(surface);
        return true;
    });
}

bool GlyphMasks::Trace(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, double deadline) {
    return EachGlyph(run, origin, pixelsPerEm, outline, [&](const Key& key, Vec2 /*place*/) {
        // Masks already there do not look at the clock. A call thus traces at least one missing
        // mask even past the deadline, and repeated calls get on.
        if (masks.contains(key)) return true;
        MaskOf(key);
        return ThreadMilliseconds() < deadline;
    });
}

const GlyphMasks::Mask& GlyphMasks::MaskOf(const Key& key) {
    if (const auto found = masks.find(key); found != masks.end()) return found->second;
    // Checked before tracing, so the store may pass its limit by the last mask added. The
    // reference answered holds only until a later call clears the store, and Paint is done with
    // each mask before it asks for the next.
    if (storedBytes > kMostStoredBytes) {
        masks.clear();
        // Goes together with the masks, whose runs point into the blocks.
        blocks.clear();
        storedBytes = 0;
    }
    ++tracedCount;
    return masks.emplace(key, Traced(key)).first->second;
}
