#include "engine/text/text_raster.h"

#include <algorithm>

#include "engine/render/draw_context.h"
#include "engine/scene/engine.h"
#include "engine/text/glyph_masks.h"
#include "engine/text/text_layout.h"

namespace {

// Pixels all round: one for glyphs moved onto the grid, one so that edges filter softly, and one, never drawn, that
// keeps the neighbours on the sheet out.
constexpr float kPadding = 3;
constexpr Insets kUndrawnPadding{1, 1, 1, 1};
constexpr float kLongestSide = 4096;
// Where a line's gradient starts, in ems above its baseline.
constexpr float kGradientHeight = 0.72f;

Vec2 ShiftInPixels(Vec2 ems, float pixelsPerEm) {
    return {std::round(ems.x * pixelsPerEm), std::round(ems.y * pixelsPerEm)};
}

// In ems, y down as in the layout.
Vec2 ShadowOffset(const TextStyle& style) { return Vec2{style.shadow.x, -style.shadow.y} / style.size; }

// What the letters cover with their outline and shadow, in ems.
Rect Covered(const TextLayout& layout, const TextStyle& style) {
    const Vec2 shadow = ShadowOffset(style);
    const Rect outlined{layout.Ink().min - style.outline, layout.Ink().max + style.outline};
    return outlined.Union({outlined.min + shadow, outlined.max + shadow});
}

float PixelsPerEm(const Rect& covered, float fontSize, float scale) {
    const float largest = (kLongestSide - 4 * kPadding) / std::max(covered.Size().x, covered.Size().y);
    return std::min(fontSize * scale, largest);
}

// Paints runs of a layout into a bitmap that covers `pixels`.
class Painter {
public:
    Painter(const Rect& pixels, float pixelsPerEm)
        : pixelsPerEm(pixelsPerEm),
          bitmap(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y)),
          surface(cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                      bitmap.height, bitmap.width * Bitmap::kChannels),
                  cairo_surface_destroy),
          cairo(cairo_create(surface.get()), cairo_destroy) {
        cairo_translate(cairo.get(), -pixels.min.x, -pixels.min.y);
    }

    // All letters as one shape, so that a see-through colour is even where they overlap.
    void Silhouette(const TextLayout& layout, Vec2 offset, float outline, Color color) {
        const Vec2 shift = ShiftInPixels(offset, pixelsPerEm);
        cairo_push_group_with_content(cairo.get(), CAIRO_CONTENT_ALPHA);
        SetColor(kBlack);
        for (const TextLayout::Run& run : layout.Runs()) Paint(run, shift, outline);
        cairo_pattern_t* shape = cairo_pop_group(cairo.get());
        SetColor(color);
        cairo_mask(cairo.get(), shape);
        cairo_pattern_destroy(shape);
    }

    void Fill(const TextLayout::Run& run, Color color) {
        SetColor(color);
        Paint(run);
    }

    void Fill(const TextLayout::Run& run, Color top, Color bottom) {
        if (top == bottom) return Fill(run, top);
        const float baseline = run.origin.y * pixelsPerEm;
        cairo_pattern_t* gradient =
            cairo_pattern_create_linear(0, baseline - kGradientHeight * run.lineScale * pixelsPerEm, 0, baseline);
        cairo_pattern_add_color_stop_rgba(gradient, 0, top.b, top.g, top.r, top.a);
        cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.b, bottom.g, bottom.r, bottom.a);
        cairo_set_source(cairo.get(), gradient);
        cairo_pattern_destroy(gradient);
        Paint(run);
    }

    SheetPatch Store() && {
        cairo_surface_finish(surface.get());
        return Service<TextSheets>().Store(std::move(bitmap));
    }

private:
    // Cairo keeps blue in the first byte, so painting with red and blue swapped gives a bitmap's order.
    void SetColor(Color color) { cairo_set_source_rgba(cairo.get(), color.b, color.g, color.r, color.a); }

    void Paint(const TextLayout::Run& run, Vec2 shift = {}, float outline = 0) {
        Service<GlyphMasks>().Paint(cairo.get(), *run.glyphs, run.origin * pixelsPerEm + shift, pixelsPerEm, outline);
    }

    float pixelsPerEm;
    Bitmap bitmap;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo;
};

bool NeedsBacking(const TextLayout& layout, const TextStyle& style) {
    return style.outline > 0 || style.shadow != Vec2{} ||
           std::any_of(layout.Runs().begin(), layout.Runs().end(), [](const auto& run) { return run.color; });
}

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextStyle& style, float fontSize, float scale) : scale(scale) {
    if (layout.Ink().Empty()) return;

    const Vec2 shadow = ShadowOffset(style);
    const Rect covered = Covered(layout, style);
    const float pixelsPerEm = PixelsPerEm(covered, fontSize, scale);
    const Rect pixels = WholePixelsAround({covered.min * pixelsPerEm - kPadding, covered.max * pixelsPerEm + kPadding});
    const Rect drawn = kUndrawnPadding.Shrink(pixels);
    const float unitsPerPixel = fontSize / pixelsPerEm;
    area = {Vec2{drawn.min.x, -drawn.max.y} * unitsPerPixel, Vec2{drawn.max.x, -drawn.min.y} * unitsPerPixel};

    Painter front(pixels, pixelsPerEm);
    for (const TextLayout::Run& run : layout.Runs()) {
        if (!run.color) front.Fill(run, style.gradientTop, style.gradientBottom);
    }
    letters = std::move(front).Store();
    if (!NeedsBacking(layout, style)) return;

    Painter back(pixels, pixelsPerEm);
    if (shadow != Vec2{}) back.Silhouette(layout, shadow, style.outline, style.shadowColor);
    if (style.outline > 0) back.Silhouette(layout, {}, style.outline, style.outlineColor);
    for (const TextLayout::Run& run : layout.Runs()) back.Fill(run, run.color.value_or(kBlack));
    backing = std::move(back).Store();
}

// The same layers as the constructor paints, in the same order.
bool TextRaster::Trace(const TextLayout& layout, const TextStyle& style, float fontSize, float scale, double deadline) {
    if (layout.Ink().Empty()) return true;
    const float pixelsPerEm = PixelsPerEm(Covered(layout, style), fontSize, scale);
    GlyphMasks& masks = Service<GlyphMasks>();
    const auto trace = [&](Vec2 shift, float outline) {
        return std::ranges::all_of(layout.Runs(), [&](const TextLayout::Run& run) {
            return masks.Trace(*run.glyphs, run.origin * pixelsPerEm + shift, pixelsPerEm, outline, deadline);
        });
    };
    // The letters, and the backing's own colours, which are unshifted and without an outline.
    if (!trace({}, 0)) return false;
    if (!NeedsBacking(layout, style)) return true;
    const Vec2 shadow = ShadowOffset(style);
    if (shadow != Vec2{} && !trace(ShiftInPixels(shadow, pixelsPerEm), style.outline)) return false;
    return style.outline <= 0 || trace({}, style.outline);
}

bool TextRaster::IsValid() const {
    const TextSheets& sheets = Service<TextSheets>();
    return (!letters || sheets.Holds(*letters)) && (!backing || sheets.Holds(*backing));
}

void TextRaster::Draw(DrawContext context, Vec2 topLeft, Color color) const {
    const auto draw = [&](const SheetPatch& patch, Color tint) {
        context.DrawTexels(*patch.sheet, kUndrawnPadding.Shrink(patch.texels), {topLeft + area.min, topLeft + area.max},
                           tint);
    };
    if (backing) {
        draw(*backing, kWhite.WithAlpha(color.a));
        // The backing has the letters in black. Adding their colour to that fades as one picture would: the outline
        // never shows through.
        Shading adding = context.CurrentShading();
        adding.additive = true;
        context.SetShading(adding);
    }
    if (letters) draw(*letters, color);
}
