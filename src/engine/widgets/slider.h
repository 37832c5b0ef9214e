// A value between two ends, set by a finger along the object's width. It sets the fill amount of an image and moves
// a handle across the handle's parent. With `catchesTouches` cleared it is a gauge.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

class Slider : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void OnCreate() override;

    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    float Value() const { return value; }
    // Clamps the value to the range. A real change raises `onChange`.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    Event<float> onChange;

    Ref<Image> fill;
    Ref<Object> handle;

private:
    void Follow(const PointerEvent& event);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};
