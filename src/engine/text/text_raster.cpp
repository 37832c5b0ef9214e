#include "engine/text/text_raster.h"

#include "engine/render/draw_context.h"
#include "engine/scene/engine.h"
#include "engine/text/text_layout.h"

namespace {

// Two clear pixels all round: one is drawn so that edges filter softly, one keeps the neighbours out.
constexpr float kPadding = 2;
constexpr Insets kUndrawnPadding{1, 1, 1, 1};
constexpr float kLongestSide = 4096;
// Where a line's gradient starts, in ems above its baseline.
constexpr float kGradientHeight = 0.72f;

// A Cairo surface whose user space is the layout's.
class Painter {
public:
    Painter(const Rect& pixels, float pixelsPerEm)
        : bitmap(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y)),
          surface(cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                      bitmap.height, bitmap.width * Bitmap::kChannels),
                  cairo_surface_destroy),
          cairo(cairo_create(surface.get()), cairo_destroy) {
        cairo_translate(cairo.get(), -pixels.min.x, -pixels.min.y);
        cairo_scale(cairo.get(), pixelsPerEm, pixelsPerEm);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    }

    // All letters as one shape, grown by `outline`.
    void Silhouette(const TextLayout& layout, Vec2 offset, float outline, Color color) {
        for (const TextLayout::Run& run : layout.Runs()) Trace(run, offset);
        cairo_push_group(cairo.get());
        SetColor(color.WithAlpha(1));
        cairo_set_line_width(cairo.get(), 2 * outline);
        cairo_stroke_preserve(cairo.get());
        cairo_fill(cairo.get());
        cairo_pop_group_to_source(cairo.get());
        cairo_paint_with_alpha(cairo.get(), color.a);
    }

    void Fill(const TextLayout::Run& run, Color color) {
        Trace(run);
        SetColor(color);
        cairo_fill(cairo.get());
    }

    void Fill(const TextLayout::Run& run, Color top, Color bottom) {
        if (top == bottom) return Fill(run, top);
        Trace(run);
        cairo_pattern_t* gradient =
            cairo_pattern_create_linear(0, run.origin.y - kGradientHeight * run.lineScale, 0, run.origin.y);
        cairo_pattern_add_color_stop_rgba(gradient, 0, top.b, top.g, top.r, top.a);
        cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.b, bottom.g, bottom.r, bottom.a);
        cairo_set_source(cairo.get(), gradient);
        cairo_pattern_destroy(gradient);
        cairo_fill(cairo.get());
    }

    SheetPatch Store() && {
        cairo_surface_finish(surface.get());
        return Service<TextSheets>().Store(std::move(bitmap));
    }

private:
    // Cairo keeps blue in the first byte, so painting with red and blue swapped gives a bitmap's order.
    void SetColor(Color color) { cairo_set_source_rgba(cairo.get(), color.b, color.g, color.r, color.a); }

    void Trace(const TextLayout::Run& run, Vec2 offset = {}) {
        cairo_save(cairo.get());
        cairo_move_to(cairo.get(), run.origin.x + offset.x, run.origin.y + offset.y);
        cairo_scale(cairo.get(), 1 / TextLayout::kShapingSize, 1 / TextLayout::kShapingSize);
        pango_cairo_glyph_string_path(cairo.get(), run.glyphs->item->analysis.font, run.glyphs->glyphs);
        cairo_restore(cairo.get());
    }

    Bitmap bitmap;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo;
};

bool NeedsBacking(const TextLayout& layout, const TextStyle& style) {
    return style.outline > 0 || style.shadow != Vec2{} ||
           std::any_of(layout.Runs().begin(), layout.Runs().end(), [](const auto& run) { return run.color; });
}

Rect WholePixelsAround(const Rect& ems, float pixelsPerEm) {
    const Vec2 min = ems.min * pixelsPerEm - kPadding;
    const Vec2 max = ems.max * pixelsPerEm + kPadding;
    return {{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}};
}

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextStyle& style, float fontSize, float scale) : scale(scale) {
    if (layout.Ink().Empty()) return;

    const Vec2 shadow = Vec2{style.shadow.x, -style.shadow.y} / style.size;
    const Rect outlined{layout.Ink().min - style.outline, layout.Ink().max + style.outline};
    const Rect covered = outlined.Union({outlined.min + shadow, outlined.max + shadow});
    const float largest = (kLongestSide - 4 * kPadding) / std::max(covered.Size().x, covered.Size().y);
    const float pixelsPerEm = std::min(fontSize * scale, largest);
    const Rect pixels = WholePixelsAround(covered, pixelsPerEm);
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
