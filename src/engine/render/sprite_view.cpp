/*
 * Works out the rectangle that a sprite covers, mirrors it as asked and hands it to the draw
 * context, tiled or sliced.
 */
#include "engine/render/sprite_view.h"

#include "engine/render/draw_context.h"

REGISTER_COMPONENT(SpriteView);

void SpriteView::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("sprite", sprite);
    field("pixelsPerUnit", pixelsPerUnit);
    field("tiled", tiled);
    field("flipX", flipX);
    field("flipY", flipY);
}

Rect SpriteView::Bounds() const {
    if (!sprite || Owner().Size() != Vec2{}) return Owner().LocalRect();
    // At 100 pixels per unit, a sprite 200 pixels wide covers 2 units.
    return {sprite.Bounds().min / pixelsPerUnit, sprite.Bounds().max / pixelsPerUnit};
}

void SpriteView::Draw(DrawContext& context) {
    const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
    const Rect bounds = Bounds();
    // Mirrors around the object's origin, not the rectangle's middle: flipped in x, -1 to 3
    // becomes 1 to -3, with `min` beyond `max`.
    const Rect area{bounds.min * flip, bounds.max * flip};
    if (tiled) {
        context.DrawTiled(sprite, area, sprite.Size() / pixelsPerUnit, color);
    } else {
        context.DrawSliced(sprite, area, color, 1 / pixelsPerUnit);
    }
}
