#include "engine/widgets/button.h"

#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(Button);

namespace {

// Scale per second: the usual press goes down in two frames and comes back in five.
constexpr float kPressSpeed = 2;
constexpr float kReleaseSpeed = 0.8f;

}  // namespace

void Button::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field.Optional("image", image);
    field.Optional("label", label);
    field.Optional("body", body);
    field("pressedScale", pressedScale);
}

void Button::OnLateFrame() {
    const float target = pressed && fingersInside > 0 && Interactable() ? pressedScale : 1;
    if (shownScale == target) return;
    const float seconds = Service<FrameClock>().UnscaledDeltaTime();
    ScaleBody(std::clamp(target, shownScale - kPressSpeed * seconds, shownScale + kReleaseSpeed * seconds));
}

void Button::OnDisable() {
    pressed = false;
    if (shownScale != 1) ScaleBody(1);
}

// A button that shrinks must not slip out from under the finger.
Rect Button::TouchArea() const {
    const Rect area = Control::TouchArea();
    return body ? area : Rect{area.min / shownScale, area.max / shownScale};
}

void Button::OnPointerEnter(const PointerEvent&) { ++fingersInside; }

void Button::OnPointerDown(const PointerEvent&) { pressed = IsUsable(); }

void Button::OnPointerUp(const PointerEvent&) { pressed = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Raise();
}

void Button::OnPointerExit(const PointerEvent&) { --fingersInside; }

void Button::ScaleBody(float scale) {
    Object& scaled = body ? *body : Owner();
    // Whoever else scaled it meanwhile, a pulse or a flip, has set a new rest.
    if (scaled.Scale() != writtenScale) restScale = scaled.Scale();
    shownScale = scale;
    writtenScale = restScale * scale;
    scaled.SetScale(writtenScale);
}
