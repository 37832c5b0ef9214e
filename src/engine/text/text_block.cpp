/*
 * Measures, fits and draws a text from one cache, made when first needed and replaced once the
 * text, the style or the language has changed. Shaped provides the cache, Fitted wraps its layout
 * and picks a font size for a box, and Draw paints a raster of that and keeps it for later frames.
 * Measuring and fitting rewrap the same layout, so each records what it was done for, and
 * measuring makes the next fit start over.
 */
#include "engine/text/text_block.h"

#include "engine/render/draw_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"
#include "engine/text/glyph_masks.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"
#include "engine/text/text_settings.h"

namespace {

// Keeps a text from wrapping or shrinking in a box of exactly its preferred size.
constexpr float kSlackEms = 0.02f;
// Each step halves the gap: between 16 and 32, six steps leave 0.25 between the size kept and one
// that failed.
constexpr int kShrinkSteps = 6;

bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 0.002f * b; }

// Chooses the scale to paint at: the exact one for a text at rest, and few different ones during an animation.
class ScaleChooser {
public:
    // The second argument is the scale of a raster that could be reused, or nothing when one must
    // be painted anyway. Returning it unchanged keeps that raster.
    float Choose(const DrawContext& context, std::optional<float> painted) {
        const float wanted = context.PixelScale();
        const bool wasJustDrawn = Service<FrameClock>().FrameCount() - lastFrame <= 1;
        // A text that was not drawn in the last frame counts as settled at once. Otherwise the
        // scale has to stay the same for eight more draws, and a change starts the count again.
        framesAtRest = !wasJustDrawn ? kFramesToSettle : wanted == lastWanted ? framesAtRest + 1 : 0;
        lastFrame = Service<FrameClock>().FrameCount();
        lastWanted = wanted;

        if (!painted) return wanted;
        if (framesAtRest >= kFramesToSettle) return NearlyEqual(*painted, wanted) ? *painted : wanted;

        // Interface animations mostly end at the canvas's own scale.
        const float resting = context.Where().onScreenCanvas ? Length(context.Where().view.x) : 0;
        // Away from the resting scale, painting 30% larger spares repaints while the text grows:
        // 1.21 wanted paints 1.573, which serves until about 1.89.
        const float next = wanted <= resting * kMostStretch ? resting : wanted * kHeadroom;
        const bool isTooSmall = wanted > *painted * kMostStretch;
        // Shrinking repaints only if the new raster would be smaller than the old.
        const bool isTooLarge = wanted < *painted * kMostSqueeze && next < *painted;
        return isTooSmall || isTooLarge ? next : *painted;
    }

private:
    static constexpr long kFramesToSettle = 8;
    static constexpr float kMostStretch = 1.2f;
    static constexpr float kMostSqueeze = 0.45f;
    static constexpr float kHeadroom = 1.3f;

    long lastFrame = -2;
    long framesAtRest = 0;
    float lastWanted = 0;
};

// Moves the point onto a whole pixel when the raster's pixels can then coincide with the screen's.
Vec2 SnapToPixel(Vec2 point, const Placement& placement, float rasterScale) {
    const Affine& toPixels = placement.toPixels;
    if (!NearlyEqual(toPixels.x.x, rasterScale) || !NearlyEqual(toPixels.y.y, rasterScale)) return point;
    const Vec2 pixel = toPixels.Point(point);
    // The correction is in pixels and the point is not: at scale 2, going from 10.6 to 11 moves it
    // by 0.2.
    return point + (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / rasterScale;
}

}  // namespace

struct TextBlock::Cache {
    Cache(std::string_view text, const TextStyle& style)
        : language(Service<TextSettings>().language), layout(text, style) {}

    // Wraps the layout for that font size and tells whether it then fits.
    bool TrySize(const TextStyle& style, float size, bool splitWords) {
        fontSize = size;
        // Reads the box, which must be set first. A width of 100 at size 20 leaves 5.02 ems.
        const Vec2 room = *box / size + kSlackEms;
        // Wrap takes 0 as no limit, so the width is kept above it.
        layout.Wrap(style.wrap ? std::max(room.x, kSlackEms) : 0, splitWords);
        return layout.Size().x <= room.x && layout.Size().y - TextLayout::kLeading <= room.y;
    }

    // Shrinking comes before splitting a word.
    bool Fit(const TextStyle& style) {
        if (TrySize(style, style.size, false)) return true;
        float fitting = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
        if (!TrySize(style, fitting, false)) return TrySize(style, fitting, true);

        float tooLarge = style.size;
        // Throughout, the lower size has passed and the upper one has failed.
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (TrySize(style, middle, false) ? fitting : tooLarge) = middle;
        }
        // The last size tried may have failed, so the layout is wrapped again for the one that
        // passed.
        return TrySize(style, fitting, false);
    }

    Vec2 TopLeft(const TextStyle& style, const Rect& area) const {
        const Vec2 spare = area.Size() - layout.Size() * fontSize;
        return {area.min.x + spare.x * AlignShare(style.align), area.max.y - spare.y * AlignShare(style.verticalAlign)};
    }

    // From the layout's coordinates to the box's.
    Rect Place(const Rect& ems, Vec2 topLeft) const {
        // The layout's y runs down and the box's runs up, so top and bottom change places.
        return {topLeft + Vec2{ems.min.x, -ems.max.y} * fontSize, topLeft + Vec2{ems.max.x, -ems.min.y} * fontSize};
    }

    std::string language;
    TextLayout layout;
    std::optional<Vec2> box;  // What the layout is fitted to.
    float fontSize = 0;
    bool fits = true;
    std::optional<float> preferredFor;
    Vec2 preferredSize{};

    std::optional<TextRaster> raster;
    float rasterFontSize = 0;
    Vec2 rasterLayoutSize{};
    ScaleChooser scaleChooser;
};

long TracedGlyphMasks() { return Service<GlyphMasks>().TracedCount(); }

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    cache.reset();
}

void TextBlock::SetStyle(const TextStyle& value) {
    if (style == value) return;
    style = value;
    cache.reset();
}

TextBlock::Cache& TextBlock::Shaped() const {
    if (!cache || cache->language != Service<TextSettings>().language) cache = std::make_unique<Cache>(text, style);
    return *cache;
}

TextBlock::Cache& TextBlock::Fitted(Vec2 box) const {
    Cache& shaped = Shaped();
    if (shaped.box == box) return shaped;
    shaped.box = box;
    shaped.fits = shaped.Fit(style);
    return shaped;
}

Vec2 TextBlock::PreferredSize(float width) const {
    if (style.size <= 0) return {};
    Cache& shaped = Shaped();
    const float wrapWidth = style.wrap && width > 0 ? width / style.size + kSlackEms : 0;
    if (shaped.preferredFor == wrapWidth) return shaped.preferredSize;
    shaped.layout.Wrap(wrapWidth, true);
    // The layout is now wrapped for measuring, so the next fit must not take it for fitted.
    shaped.box.reset();
    shaped.preferredFor = wrapWidth;
    shaped.preferredSize = shaped.layout.Size() * style.size;
    return shaped.preferredSize;
}

bool TextBlock::Fits(Vec2 box) const { return IsBlank() || Fitted(box).fits; }

float TextBlock::FittedSize(Vec2 box) const { return IsBlank() ? style.size : Fitted(box).fontSize; }

Rect TextBlock::Caret(const Rect& box, size_t index) const {
    const Cache& fitted = Fitted(box.Size());
    return fitted.Place(fitted.layout.Caret(index), fitted.TopLeft(style, box));
}

// Matches the first Draw when the pixel scale is the context's own: with nothing painted yet, that
// scale is used unaltered.
bool TextBlock::Rehearse(Vec2 box, float pixelScale, double deadline) const {
    if (IsBlank()) return true;
    const Cache& fitted = Fitted(box);
    return TextRaster::Trace(fitted.layout, style, fitted.fontSize, pixelScale, deadline);
}

void TextBlock::Draw(DrawContext& context, const Rect& box, Color color) {
    if (IsBlank() || color.a <= 0) return;
    Cache& fitted = Fitted(box.Size());
    const TextLayout& layout = fitted.layout;
    const Vec2 topLeft = fitted.TopLeft(style, box);
    // The margin of one em is for ink, outlines and shadows beyond the layout. Leaving here also
    // spares the raster of an unseen text.
    if (!context.IsVisible(fitted.Place({Vec2{-1}, layout.Size() + 1.0f}, topLeft))) return;

    // A box that changes without moving any line break keeps the raster.
    const bool isCurrent = fitted.raster && fitted.raster->IsValid() && fitted.rasterFontSize == fitted.fontSize &&
                           fitted.rasterLayoutSize == layout.Size();
    const float scale =
        fitted.scaleChooser.Choose(context, isCurrent ? std::optional(fitted.raster->Scale()) : std::nullopt);
    if (!isCurrent || scale != fitted.raster->Scale()) {
        fitted.raster.emplace(layout, style, fitted.fontSize, scale);
        fitted.rasterFontSize = fitted.fontSize;
        fitted.rasterLayoutSize = layout.Size();
    }

    fitted.raster->Draw(context, SnapToPixel(topLeft, context.Where(), scale), color);
    for (const TextLayout::Icon& icon : layout.Icons()) {
        // White keeps the icon's own colours; only the alpha of the text's colour reaches it.
        context.DrawSprite(icon.sprite, fitted.Place(icon.area, topLeft), kWhite.WithAlpha(color.a));
    }
}
