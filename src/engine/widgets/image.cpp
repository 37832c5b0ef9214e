/*
 * Draws a sprite in its owner's rectangle, whole or filled in part. `Draw` picks the sprite and
 * its shading, `ShapeIn` places it, and then one of `DrawWhole`, `DrawBar` and `DrawPie` does the
 * drawing. Tiled and bordered bars come back to `DrawWhole` with a shorter area.
 */
#include "engine/widgets/image.h"

#include <array>

#include "engine/render/draw_context.h"

REGISTER_COMPONENT(Image);

namespace {

Rect Centred(const Rect& area, Vec2 size) { return {area.Centre() - size * 0.5f, area.Centre() + size * 0.5f}; }

Rect ShapeIn(const Rect& area, const Sprite& sprite, ImageMode mode) {
    if (!sprite || (mode != ImageMode::Fit && mode != ImageMode::Cover)) return area;
    // A square sprite of 100 in an area of 200 by 100 gives scales of 2 and 1: `Fit` takes the 1
    // and leaves room at the sides, `Cover` takes the 2 and sticks out by 50 above and below.
    const Vec2 scale = area.Size() / sprite.Size();
    return Centred(area,
                   sprite.Size() * (mode == ImageMode::Fit ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
}

// The piece of `area` that a bar of this length covers.
Rect BarIn(Rect area, FillDirection direction, float length) {
    if (direction == FillDirection::Right) area.max.x = area.min.x + length;
    if (direction == FillDirection::Left) area.min.x = area.max.x - length;
    if (direction == FillDirection::Up) area.max.y = area.min.y + length;
    if (direction == FillDirection::Down) area.min.y = area.max.y - length;
    return area;
}

// Where the hand of a clock meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
    const Vec2 hand = DirectionOf(90 - 360 * turns);
    // Dividing by the longer part stretches the hand to the edge: no turn gives the middle of the
    // top side, an eighth of a turn the corner at 1, 1.
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("sprite", sprite);
    field("greyedSprite", greyedSprite);
    field("mode", mode);
    field("detailScale", detailScale);
    field("fill", fill);
    field("fillAmount", fillAmount);
}

void Image::OnCreate() {
    // With no size given and both anchors in one place, the image takes the size of its sprite.
    if (Owner().AnchorMin() == Owner().AnchorMax() && Owner().SizeDelta() == Vec2{}) FitSprite();
}

void Image::FitSprite() {
    if (sprite) Owner().SetSize(sprite.Size());
}

void Image::Draw(DrawContext& context) {
    if (fillAmount <= 0 || color.a <= 0 || Owner().LocalRect().Empty()) return;
    const Sprite& shown = greyed && greyedSprite ? greyedSprite : sprite;
    if (greyed && !greyedSprite) {
        // Starts from the current shading, so that only the grey changes.
        Shading shading = context.CurrentShading();
        shading.grey = 1;
        context.SetShading(shading);
    }
    // Must come before the drawing, since a covering sprite is larger than the rectangle.
    if (mode == ImageMode::Cover) context.ClipTo(Owner().LocalRect());
    const Rect area = ShapeIn(Owner().LocalRect(), shown, mode);
    // Comes before the choice of direction, so a full pie keeps its borders or tiles, which
    // `DrawPie` does not draw.
    if (fillAmount >= 1) return DrawWhole(context, shown, area);
    if (fill == FillDirection::Clockwise || fill == FillDirection::Anticlockwise) return DrawPie(context, shown, area);
    DrawBar(context, shown, area);
}

// Corners stay round: they shrink together when they lack room, and a strip's ends follow its thickness.
float Image::BorderScale(const Sprite& shown) const {
    const Insets& border = shown.Border();
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    const Vec2 size = Owner().Size();
    if (!IsSliced(shown)) return 0;
    // With borders only at the left and right, they scale with the height: a sprite 32 high shown
    // 64 high doubles them.
    if (borders.y == 0) return detailScale * size.y / shown.Size().y;
    if (borders.x == 0) return detailScale * size.x / shown.Size().x;
    // Borders of 20 and 20 in a width of 30 shrink to 0.75, which makes them 15 each. Neither sum
    // can be zero here, as the two lines above have returned.
    return std::min({detailScale, size.x / borders.x, size.y / borders.y});
}

void Image::DrawWhole(DrawContext& context, const Sprite& shown, const Rect& area) const {
    if (shown && mode == ImageMode::Tile) return context.DrawTiled(shown, area, shown.Size() * detailScale, color);
    if (IsSliced(shown)) return context.DrawSliced(shown, area, color, BorderScale(shown));
    context.DrawSprite(shown, area, color);
}

// A bordered bar keeps both of its ends until it is shorter than they are; any other is cut off.
void Image::DrawBar(DrawContext& context, const Sprite& shown, const Rect& area) const {
    if (!IsSliced(shown) && mode != ImageMode::Tile) {
        // The piece is given in shares of the sprite, so a quarter filled to the right shows its
        // left quarter, not the whole sprite squeezed.
        return context.DrawPart(shown, area, BarIn({{0, 0}, {1, 1}}, fill, fillAmount), color);
    }
    const bool across = fill == FillDirection::Right || fill == FillDirection::Left;
    const Insets& border = shown.Border();
    const float ends = (across ? border.left + border.right : border.top + border.bottom) * BorderScale(shown);
    const float fullLength = across ? area.Size().x : area.Size().y;
    const float length = fullLength * fillAmount;
    if (length < ends) context.ClipTo(BarIn(area, fill, length));
    // With a full length of 100, ends of 30 and a fill of 0.2, the bar is drawn 30 long and the
    // clip above cuts it to 20. Ends longer than the whole area are held to its length.
    DrawWhole(context, shown, BarIn(area, fill, std::max(length, std::min(ends, fullLength))));
}

void Image::DrawPie(DrawContext& context, const Sprite& shown, const Rect& area) const {
    // Eight wedges put every corner of the square on a boundary between two of them; a wedge that
    // spanned a corner would cut it off.
    constexpr int kWedges = 8;
    const float sense = fill == FillDirection::Clockwise ? 1 : -1;
    std::array<MeshVertex, 3 * kWedges> vertices;
    size_t count = 0;
    for (int wedge = 0; wedge < fillAmount * kWedges; ++wedge) {
        const float from = static_cast<float>(wedge) / kWedges;
        // The last wedge may be narrower: a fill of 0.3 makes three, the third from 0.25 to 0.3.
        // `Draw` sends only fills below 1 here, so the array has room for all.
        const float to = std::min(from + 1.0f / kWedges, fillAmount);
        for (const Vec2 uv : {Vec2{0.5f}, EdgePoint(sense * from), EdgePoint(sense * to)}) {
            vertices[count++] = {area.min + uv * area.Size(), uv, color};
        }
    }
    context.DrawTriangles(shown, std::span(vertices).first(count));
}
