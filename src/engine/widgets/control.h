// The base of everything that reacts to fingers. A control draws nothing itself: it is touched in its own rectangle,
// and through any widget under it that catches touches. A finger stays with the control it pressed until it is
// lifted, even when that control is hidden or disabled meanwhile.
#pragma once

#include "engine/widgets/widget.h"

struct PointerEvent {
    int finger = 0;
    Vec2 position{};  // In screen pixels, as is the next.
    Vec2 pressPosition{};
    Vec2 delta{};  // Movement since the last frame, in design pixels.
    bool dragging = false;
};

class Control : public Widget {
public:
    enum class Drags { Never, PastThreshold, AtOnce };

    Control() { catchesTouches = true; }

    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void Draw(DrawContext&) override {}

    // What a control does not take goes to the next one above it in the tree.
    virtual bool TakesPresses() const { return true; }
    virtual Drags TakesDrags() const { return Drags::Never; }
    // Returns whether the wheel was used.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    // A tap arrives in this order. These come whether or not the control is interactable.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // When a drag begins, another control that the finger pressed is released without a click.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Enabled, interactable, and allowed by every alpha group above it.
    bool IsUsable() const;

    // Whether the widgets under it turn grey while it is not interactable.
    bool greysOut = true;

private:
    bool interactable = true;
};
