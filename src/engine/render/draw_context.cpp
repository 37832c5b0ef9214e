/*
 * Turns sprites into textured quads and triangles in screen pixels and hands them to the batch.
 * Sprite drawing mostly comes down to Window, which matches part of a sprite with its texels, and
 * DrawQuad, which transforms the corners and applies the placement's alpha; DrawTriangles feeds
 * the batch itself. Parts and `uv` are shares of the untrimmed sprite, 0 to 1 from its bottom
 * left, and may pass 1 only where the sprite repeats.
 */
#include "engine/render/draw_context.h"

#include <array>

#include "engine/render/batch.h"
#include "engine/render/texture.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Also works on a rect whose min lies beyond its max, as Upended makes them: the size is then
// negative and the share runs backwards.
Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Rect PartOf(const Rect& rect, const Rect& part) { return {PointIn(rect, part.min), PointIn(rect, part.max)}; }
// The inverse of PartOf: 2 to 6 within 0 to 8 gives 0.25 to 0.75. It divides by the size of
// `rect`, which must not be zero.
Rect ShareOf(const Rect& part, const Rect& rect) {
    return {(part.min - rect.min) / rect.Size(), (part.max - rect.min) / rect.Size()};
}

// The share of the sprite that its texture holds.
Rect StoredShare(const SpriteRecord& record) {
    if (!record.texture) return kWhole;
    const Rect full{{}, record.size};
    // A sprite 100 wide with 10 trimmed on the left and 30 on the right stores the shares 0.1 to
    // 0.7.
    return ShareOf(record.trim.Shrink(full), full);
}

// Texels run from the top, shares from the bottom.
Rect Upended(const Rect& texels) { return {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}; }

// The four lines that cut a stretch into border, middle and border. Borders that do not fit shrink together.
std::array<float, 4> SliceLines(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float length = to - from;
    // The sign follows the stretch, so a flipped one works too. From 0 to 30 with borders of 20
    // and 40, the scale is 0.5 and the lines are 0, 10, 10, 30.
    const float scale = std::copysign(borders > std::abs(length) ? length / borders : 1, length);
    return {from, from + firstBorder * scale, to - lastBorder * scale, to};
}

}  // namespace

void DrawContext::ClipTo(const Rect& area) {
    // Clips only ever narrow. The clip is an upright rectangle, so a rotated area clips to its
    // bounds.
    placement.clip = placement.clip.Intersection(placement.toPixels.Bounds(area));
}

float DrawContext::PixelScale() const { return std::max(Length(placement.toPixels.x), Length(placement.toPixels.y)); }

// Tests the bounds, so a rotated area may count as visible when only an empty corner of its bounds
// meets the clip.
bool DrawContext::IsVisible(const Rect& area) const {
    return !placement.toPixels.Bounds(area).Intersection(placement.clip).Empty();
}

void DrawContext::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
    DrawPart(sprite, area, kWhole, color);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine& transform, Color color) {
    DrawPrepared(Prepare(sprite), transform, color);
}

// Depends on neither placement nor colour, so one result can serve many draws. It holds a plain
// pointer to the texture, which must stay alive until then.
DrawContext::Prepared DrawContext::Prepare(const Sprite& sprite) { return Window(sprite, sprite.Bounds(), kWhole); }

void DrawContext::DrawPrepared(const Prepared& sprite, const Affine& transform, Color color) {
    if (sprite.shows) DrawQuad(sprite.texture, sprite.texels, placement.toPixels * transform, sprite.area, color);
}

// Skips the placement's transform, but its alpha and clip still apply in DrawQuad.
void DrawContext::DrawPreparedInPixels(const Prepared& sprite, const Affine& toPixels, Color color) {
    if (sprite.shows) DrawQuad(sprite.texture, sprite.texels, toPixels, sprite.area, color);
}

void DrawContext::DrawPart(const Sprite& sprite, const Rect& area, const Rect& part, Color color) {
    // Without scrolling a single quad is enough; a scrolled part may wrap past the sprite's edge
    // and need several.
    if (shading.scroll == Vec2{}) return DrawWindow(sprite, placement.toPixels, PartOf(area, part), part, color);
    DrawRepeating(sprite, PartOf(area, part), part, color);
}

void DrawContext::DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color) {
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) return DrawSprite(sprite, area, color);
    // A flipped area has a negative size, but the number of repeats must be positive or
    // DrawRepeating draws nothing.
    const Vec2 size{std::abs(area.Size().x), std::abs(area.Size().y)};
    // An area 250 wide with tiles of 100 gets a `uv` up to 2.5: two whole tiles and half of a
    // third.
    DrawRepeating(sprite, area, {{}, size / tileSize}, color);
}

void DrawContext::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
    const Insets& border = sprite.Border();
    if (border == Insets{}) return DrawSprite(sprite, area, color);

    const auto x = SliceLines(area.min.x, area.max.x, border.left * borderScale, border.right * borderScale);
    const auto y = SliceLines(area.min.y, area.max.y, border.bottom * borderScale, border.top * borderScale);
    // `borderScale` is left out here: it changes how thick the borders are drawn, not where the
    // sprite is cut.
    const auto u = SliceLines(0, 1, border.left / sprite.Size().x, border.right / sprite.Size().x);
    const auto v = SliceLines(0, 1, border.bottom / sprite.Size().y, border.top / sprite.Size().y);
    // A sprite that is all border stretches the line where its borders meet.
    constexpr float kHair = 1e-4f;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            const Rect uv{{u[column], v[row]},
                          {std::max(u[column + 1], u[column] + kHair), std::max(v[row + 1], v[row] + kHair)}};
            DrawWindow(sprite, placement.toPixels, cell, uv, color);
        }
    }
}

void DrawContext::DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices) {
    const SpriteRecord& record = sprite.Record();
    const Rect stored = StoredShare(record);
    const Rect texels = Upended(record.texels);
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        std::array<MeshVertex, 3> triangle;
        for (size_t i = 0; i < triangle.size(); ++i) {
            const MeshVertex& vertex = vertices[i];
            // The vertex's `uv` covers the untrimmed sprite, so it is first rescaled to the stored
            // part. With 0.1 to 0.7 stored, 0.4 lands halfway across the texels.
            triangle[i] = {placement.toPixels.Point(vertex.position),
                           PointIn(texels, (vertex.uv - stored.min) / stored.Size()),
                           vertex.color.WithAlpha(vertex.color.a * placement.alpha)};
        }
        // A `uv` in the trimmed margin points outside the sprite's texels, perhaps at an atlas
        // neighbour, so the batch cuts there. It needs the limits with min below max, hence not
        // the upended ones.
        batch.Add(record.texture.get(), triangle, placement.clip, shading, record.texture ? &record.texels : nullptr);
    }
}

void DrawContext::DrawTexels(Texture& texture, const Rect& texels, const Rect& area, Color color) {
    DrawQuad(&texture, Upended(texels), placement.toPixels, area, color);
}

// One quad for each repeat, so that sprites repeat inside an atlas too.
void DrawContext::DrawRepeating(const Sprite& sprite, const Rect& area, const Rect& uv, Color color) {
    if (uv.Empty()) return;
    // Whole repeats look the same, so only the fraction counts: -0.25 becomes 0.75. The loops
    // start at tile 0, so `uv` must not begin below zero.
    const Vec2 shift = shading.scroll - Vec2{std::floor(shading.scroll.x), std::floor(shading.scroll.y)};
    const Rect shown{uv.min + shift, uv.max + shift};
    for (int row = 0; static_cast<float>(row) < shown.max.y; ++row) {
        for (int column = 0; static_cast<float>(column) < shown.max.x; ++column) {
            const Vec2 corner(column, row);
            // With 0.75 to 1.75 shown, column 0 puts the sprite's last quarter over the first
            // quarter of the area, and column 1 puts 0 to 0.75 over the rest.
            const Rect tile = shown.Intersection({corner, corner + kWhole.max});
            DrawWindow(sprite, placement.toPixels, PartOf(area, ShareOf(tile, shown)),
                       {tile.min - corner, tile.max - corner}, color);
        }
    }
}

// The `uv` part of the sprite over the area, less the trimmed margin.
DrawContext::Prepared DrawContext::Window(const Sprite& sprite, const Rect& area, const Rect& uv) {
    const SpriteRecord& record = sprite.Record();
    const Rect stored = StoredShare(record);
    const Rect shown = uv.Intersection(stored);
    // The part lies wholly in the trimmed margin, so there is nothing to draw.
    if (shown.Empty()) return {};
    // Texels are picked relative to the stored part, the area relative to the requested one. An
    // uncut area is passed on as it is, free of rounding.
    return {record.texture.get(), PartOf(Upended(record.texels), ShareOf(shown, stored)),
            shown == uv ? area : PartOf(area, ShareOf(shown, uv)), true};
}

void DrawContext::DrawWindow(const Sprite& sprite, const Affine& toPixels, const Rect& area, const Rect& uv,
                             Color color) {
    const Prepared window = Window(sprite, area, uv);
    if (window.shows) DrawQuad(window.texture, window.texels, toPixels, window.area, color);
}

void DrawContext::DrawQuad(Texture* texture, const Rect& texels, const Affine& toPixels, const Rect& area,
                           Color color) {
    // Applied before the test, so a placement faded to nothing adds no quads.
    color.a *= placement.alpha;
    if (color.a <= 0) return;

    // The corners go round the rectangle because the batch fans triangles from the first, and
    // recognises an upright quad by the first two sharing y and the next two sharing x.
    const std::array<MeshVertex, 4> quad{{
        {toPixels.Point(area.min), texels.min, color},
        {toPixels.Point({area.max.x, area.min.y}), {texels.max.x, texels.min.y}, color},
        {toPixels.Point(area.max), texels.max, color},
        {toPixels.Point({area.min.x, area.max.y}), {texels.min.x, texels.max.y}, color},
    }};
    batch.Add(texture, quad, placement.clip, shading);
}
