#include "engine/text/glyph_masks.h"

#include <span>

#include "engine/core/processor_time.h"
#include "engine/text/text_layout.h"

namespace {

constexpr float kShiftsPerPixel = 4;
// About 12 MB. The lobby's rehearsal of its windows fills it early, and a clearing would undo that.
constexpr float kMostStoredPixels = 12e6f;

Vec2 ToPixels(int x, int y, float pixelsPerEm) {
    return Vec2(x, y) * (pixelsPerEm / (TextLayout::kShapingSize * PANGO_SCALE));
}

Rect PixelsCovered(PangoFont* font, PangoGlyph glyph, float pixelsPerEm, float outline) {
    PangoRectangle ink;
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

GlyphMasks::Mask::Mask(const Key& key)
    : font(static_cast<PangoFont*>(g_object_ref(key.font)), g_object_unref),
      pixels(PixelsCovered(key.font, key.glyph, key.pixelsPerEm, key.outline)),
      surface(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(pixels.Size().x),
                                         static_cast<int>(pixels.Size().y)),
              cairo_surface_destroy) {
    cairo_t* cairo = cairo_create(surface.get());
    cairo_translate(cairo, key.shift - pixels.min.x, -pixels.min.y);
    const float scale = key.pixelsPerEm / TextLayout::kShapingSize;
    cairo_scale(cairo, scale, scale);

    PangoGlyphInfo info{.glyph = key.glyph};
    int cluster = 0;
    PangoGlyphString single{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, key.font, &single);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * key.outline * TextLayout::kShapingSize);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    cairo_destroy(cairo);
}

template <class Visit>
bool GlyphMasks::EachGlyph(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, Visit visit) {
    int pen = 0;
    for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        const Vec2 place = origin + ToPixels(pen + info.geometry.x_offset, info.geometry.y_offset, pixelsPerEm);
        pen += info.geometry.width;
        if (info.glyph == PANGO_GLYPH_EMPTY || !run.item->analysis.font) continue;

        // Baselines lie on whole pixels, which keeps small text sharp.
        const float x = std::round(place.x * kShiftsPerPixel) / kShiftsPerPixel;
        const Key key{run.item->analysis.font, info.glyph, pixelsPerEm, outline, x - std::floor(x)};
        if (!visit(key, Vec2{std::floor(x), std::round(place.y)})) return false;
    }
    return true;
}

void GlyphMasks::Paint(cairo_t* cairo, const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline) {
    EachGlyph(run, origin, pixelsPerEm, outline, [&](const Key& key, Vec2 place) {
        const Mask& mask = MaskOf(key);
        const Vec2 corner = place + mask.pixels.min;
        cairo_mask_surface(cairo, mask.surface.get(), corner.x, corner.y);
        return true;
    });
}

bool GlyphMasks::Trace(const PangoGlyphItem& run, Vec2 origin, float pixelsPerEm, float outline, double deadline) {
    return EachGlyph(run, origin, pixelsPerEm, outline, [&](const Key& key, Vec2 /*place*/) {
        if (masks.contains(key)) return true;
        MaskOf(key);
        return ThreadMilliseconds() < deadline;
    });
}

const GlyphMasks::Mask& GlyphMasks::MaskOf(const Key& key) {
    if (storedPixels > kMostStoredPixels) {
        masks.clear();
        storedPixels = 0;
    }
    const auto [entry, isNew] = masks.try_emplace(key, key);
    const Mask& mask = entry->second;
    if (!isNew) return mask;
    storedPixels += mask.pixels.Size().x * mask.pixels.Size().y;
    ++tracedCount;
    return mask;
}
