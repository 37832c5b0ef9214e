// Shows which part of a list is in view and lets a finger move it. It lies along the longer side of its object,
// with 0 at the top or left, and hides its track while everything is in view.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/widgets/control.h"

class Scrollbar final : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void OnLateFrame() override;

    bool TakesPresses() const override { return Scrolls(); }
    Drags TakesDrags() const override { return Scrolls() ? Drags::AtOnce : Drags::Never; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    // Clamps the value to 0..1. A real change raises `onChange`.
    void SetValue(float newValue);
    void SetValueSilently(float newValue) { value = Clamp01(newValue); }
    // The share of the content that is in view.
    float Size() const { return size; }
    void SetSize(float share) { size = Clamp01(share); }

    Event<float> onChange;

    Ref<Object> track;
    Ref<Object> handle;

private:
    // Rounding must not make the bar flicker on content that just fits.
    bool Scrolls() const { return size < 0.9999f; }
    bool IsVertical() const;
    float HandleShare() const;
    float HandleStart() const { return value * (1 - HandleShare()); }
    float ShareAt(Vec2 screenPoint) const;

    float value = 0;
    float size = 1;
    float grip = 0;  // Where the finger holds the handle, as a share of the bar.
};
