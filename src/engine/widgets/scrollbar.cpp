/*
 * Turns a value and a visible share into the handle's anchors each late frame, and turns a
 * finger's place along the bar back into a value. `OnPointerDown` stores the grip that later drags
 * subtract.
 */
#include "engine/widgets/scrollbar.h"

REGISTER_COMPONENT(Scrollbar);

namespace {

constexpr float kShortestHandle = 56;

}  // namespace

void Scrollbar::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field.Optional("track", track);
    field.Optional("handle", handle);
}

void Scrollbar::OnLateFrame() {
    if (track) track->SetActive(Scrolls());
    if (!handle) return;
    const float start = HandleStart();
    const float end = start + HandleShare();
    // Anchors grow upwards but the value grows downwards: a handle from 0 to 0.2 gets anchors 0.8
    // to 1.
    if (IsVertical()) return handle->SetAnchors({0, 1 - end}, {1, 1 - start});
    handle->SetAnchors({start, 0}, {end, 1});
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    grip = ShareAt(event.position) - HandleStart();
    if (grip >= 0 && grip <= HandleShare()) return;
    // A press beside the handle centres it under the finger.
    grip = HandleShare() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle travels only what it does not cover. With share 0.2 and grip 0.1, a finger at 0.5
    // gives 0.4 / 0.8 = 0.5.
    if (IsUsable() && HandleShare() < 1) SetValue((ShareAt(event.position) - grip) / (1 - HandleShare()));
}

void Scrollbar::SetValue(float newValue) {
    if (Clamp01(newValue) == value) return;
    SetValueSilently(newValue);
    onChange.Raise(value);
}

bool Scrollbar::IsVertical() const { return Owner().Size().y > Owner().Size().x; }

float Scrollbar::HandleShare() const {
    const float length = std::max({Owner().Size().x, Owner().Size().y, kShortestHandle});
    return std::max(size, kShortestHandle / length);
}

float Scrollbar::ShareAt(Vec2 screenPoint) const {
    const Vec2 share = (ScreenToLocal(Owner(), screenPoint) - Owner().LocalRect().min) / Owner().Size();
    return IsVertical() ? 1 - share.y : share.x;
}
