/*
 * Every change of value ends in `SetValueSilently`, which clamps it and updates the fill and
 * handle. `SetValue` adds the event, and touches reach it through `Follow`.
 */
#include "engine/widgets/slider.h"

REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("value", value);
    field("minValue", minValue);
    field("maxValue", maxValue);
    field.Optional("fill", fill);
    field.Optional("handle", handle);
}

void Slider::OnCreate() {
    Control::OnCreate();
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onChange.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    // Equal left and right anchors pin the handle to one point of its parent's width; its vertical
    // anchors stay.
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Redraws even if the value stays, since its share of the new range may differ: 5 is half of
    // 0..10 but a quarter of 0..20.
    SetValue(value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsUsable()) return;
    // A handle at the top of the scene has no rail of its own.
    const Object* handleRail = handle ? handle->Parent() : nullptr;
    const Object& rail = handleRail ? *handleRail : Owner();
    const float share =
        InverseLerp(rail.LocalRect().min.x, rail.LocalRect().max.x, ScreenToLocal(rail, event.position).x);
    SetValue(Mix(minValue, maxValue, share));
}
