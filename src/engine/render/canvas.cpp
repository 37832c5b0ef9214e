/*
 * Fits an outermost screen canvas to the screen when enabled; canvases in the world or below
 * another canvas keep their size.
 */
#include "engine/render/canvas.h"

#include "engine/render/screen.h"

REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldVisitor& field) {
    field("sortingOrder", sortingOrder);
    field("worldSpace", worldSpace);
}

void Canvas::OnEnable() { FitScreen(); }

void Canvas::FitScreen() {
    const Object* parent = Owner().Parent();
    if (worldSpace || (parent && parent->GetInParents<Canvas>())) return;
    Owner().SetSize(Service<Screen>().CanvasSize());
}
