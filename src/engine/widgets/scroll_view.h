// Scrolls one child along one axis, by drag or wheel, with inertia and a rubber band at both ends.
// It moves its content and nothing else: give the object a mask, and the content a layout that fits its children.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scrollbar.h"

// How far one notch of the wheel scrolls, in design pixels.
inline constexpr float kWheelStep = 140;

// How far the wheel asks to scroll towards the end of a list. Both wheels work on both kinds of list.
inline float WheelTravel(Vec2 notches) { return (notches.x - notches.y) * kWheelStep; }

class ScrollView final : public Control {
public:
    ScrollView() { greysOut = false; }

    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Drags TakesDrags() const override { return Drags::PastThreshold; }
    bool TakesPresses() const override { return false; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    // 0 with the top (or left end) in view, 1 with the other end. Setting it lays the content out and stops it.
    float Progress() const;
    void SetProgress(float progress);
    // Brings an object of the content as near to the middle as the ends allow.
    void CentreOn(const Object& item);
    void StopMovement();

    Ref<Object> content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;

private:
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
    float ViewLength() const;
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    float Overshoot() const;
    void Coast(float seconds);
    void UpdateScrollbar();

    std::optional<int> finger;
    float draggedThisFrame = 0;
    float velocity = 0;
    float wheelLeft = 0;
};
