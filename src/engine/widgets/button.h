// A control that raises `onClick` when a finger presses and releases it, and shrinks a little while it is held.
// Subclasses add their own behaviour by overriding the pointer hooks and calling these.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class Button : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void OnLateFrame() override;
    void OnDisable() override;
    Rect TouchArea() const override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Event<> onClick;

    // The button's face and caption, for code that changes them.
    Ref<Image> image;
    Ref<Label> label;
    // What shrinks while the button is held; its own object when empty.
    Ref<Object> body;
    float pressedScale = 0.94f;

private:
    void ScaleBody(float scale);

    bool pressed = false;
    int fingersInside = 0;
    float shownScale = 1;
    Vec2 restScale{1};
    Vec2 writtenScale{0};
};
