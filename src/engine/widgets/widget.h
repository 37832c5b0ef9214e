// Something that occupies its object's rectangle and may stop touches there.
// Of the widgets under a finger, the one drawn last gets the touch.
#pragma once

#include "engine/render/drawable.h"

class Widget : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

    // Where it can be touched, in its object's coordinates.
    virtual Rect TouchArea() const;

    // Shows the widget as part of a control that cannot be used.
    void SetGreyed(bool value) { greyed = value; }

    bool catchesTouches = false;
    // Reaches this far beyond the rectangle, so that a small control is still easy to hit.
    float touchMargin = 0;

protected:
    bool greyed = false;
};

// Stops touches in its rectangle and shows nothing.
class TouchCatcher final : public Widget {
public:
    TouchCatcher() { catchesTouches = true; }

    void Draw(DrawContext&) override {}
};

// Whether a screen point lies in the object's rectangle, whatever covers or masks it.
bool RectangleHolds(const Object& object, Vec2 screenPoint);

// A screen point in the object's own coordinates.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
