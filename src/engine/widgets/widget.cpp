/*
 * Converts screen points into an object's own coordinates, on which hit tests rely.
 */
#include "engine/widgets/widget.h"

#include "engine/render/draw_list.h"

REGISTER_COMPONENT(TouchCatcher);

void Widget::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("catchesTouches", catchesTouches);
    field("touchMargin", touchMargin);
}

Rect Widget::TouchArea() const {
    const Rect area = Owner().LocalRect();
    // With a margin of 10, a side from 0 to 40 takes touches from -10 to 50. `RectangleHolds`
    // ignores the margin.
    return {area.min - touchMargin, area.max + touchMargin};
}

bool RectangleHolds(const Object& object, Vec2 screenPoint) {
    return object.LocalRect().Contains(ScreenToLocal(object, screenPoint));
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return PlacementOf(object).toPixels.Inverse().Point(screenPoint);
}
