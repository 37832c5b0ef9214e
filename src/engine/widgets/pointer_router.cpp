/*
 * Finds the frontmost widget under a finger and tells the controls on its object and ancestors
 * about presses, hovering, clicks and drags. A press settles which control is pressed and which
 * may be dragged. `Move` only notes the position; `Step` reports it later, from `ReportMoves` or
 * when the finger lifts. Controls are kept as `Ref` and checked before each call, since a hook may
 * destroy one.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace {

using Controls = std::vector<Ref<Control>>;

// Innermost first.
Controls ControlsAt(Vec2 screenPoint) {
    Controls controls;
    const Widget* widget = WidgetAt(screenPoint);
    for (Object* object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->Enabled()) controls.emplace_back(control);
        }
    }
    return controls;
}

template <class Predicate>
Control* First(const Controls& controls, Predicate predicate) {
    for (const Ref<Control>& control : controls) {
        if (control && predicate(*control)) return control.Get();
    }
    return nullptr;
}

Control* FirstToPress(const Controls& controls) {
    return First(controls, [](const Control& control) { return control.TakesPresses(); });
}

bool Holds(const Controls& controls, const Ref<Control>& control) {
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

void Send(const Ref<Control>& control, void (Control::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (control) Guarded("pointer event", [&] { (control.Get()->*hook)(event); });
}

Vec2 ToDesignPixels(Vec2 screenPixels) { return screenPixels / Service<Screen>().CanvasScale(); }

}  // namespace

Widget* WidgetAt(Vec2 screenPoint) {
    const std::vector<DrawItem> items = ListDrawables();
    // Later items are drawn on top, so the search runs backwards.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto* widget = dynamic_cast<Widget*>(item->drawable);
        if (!widget || !widget->catchesTouches || !item->blocksTouches) continue;
        const Placement& placement = item->placement;
        // A zero determinant means there is no inverse to bring the point into the widget's
        // coordinates.
        if (!placement.clip.Contains(screenPoint) || placement.toPixels.Determinant() == 0) continue;
        if (widget->TouchArea().Contains(placement.toPixels.Inverse().Point(screenPoint))) return widget;
    }
    return nullptr;
}

Control* ControlAt(Vec2 screenPoint) { return FirstToPress(ControlsAt(screenPoint)); }

void PointerRouter::Press(int finger, Vec2 position) {
    // A finger that is pressed again without a release first ends its old touch, so that the old
    // control still gets its `OnPointerUp`.
    Cancel(finger);
    const Controls under = ControlsAt(position);
    Touch& touch = touches[finger];
    touch.event = {.finger = finger, .position = position, .pressPosition = position};
    touch.latest = position;
    touch.pressed = FirstToPress(under);
    // Chosen apart from `pressed`: a button inside a scrolling list can take the press while the
    // list takes the drag.
    touch.dragged = First(under, [](const Control& control) { return control.TakesDrags() != Control::Drags::Never; });
    Hover(touch, under);
    Send(touch.pressed, &Control::OnPointerDown, touch.event);
}

void PointerRouter::Move(int finger, Vec2 position) {
    if (const auto touch = touches.find(finger); touch != touches.end()) touch->second.latest = position;
}

void PointerRouter::Release(int finger, Vec2 position) {
    Move(finger, position);
    Lift(finger, true);
}

void PointerRouter::Cancel(int finger) { Lift(finger, false); }

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    // `OnWheel` serves as the predicate, so the search ends at the innermost control that returns
    // true.
    Guarded("wheel", [&] { First(ControlsAt(position), [&](Control& control) { return control.OnWheel(notches); }); });
}

void PointerRouter::ReportMoves() {
    for (auto& [finger, touch] : touches) Step(touch);
}

void PointerRouter::Step(Touch& touch) {
    // Set before the early return, so that a finger at rest carries a delta of zero and not that
    // of its last move.
    touch.event.delta = ToDesignPixels(touch.latest - touch.event.position);
    if (touch.latest == touch.event.position) return;
    touch.event.position = touch.latest;
    Hover(touch, ControlsAt(touch.latest));
    if (!touch.dragged || !touch.dragged->Running()) return;
    if (!touch.event.dragging) BeginDrag(touch);
    if (touch.event.dragging) Send(touch.dragged, &Control::OnDrag, touch.event);
}

void PointerRouter::Hover(Touch& touch, const Controls& under) {
    // The new list is stored before the hooks run. Controls in both lists hear nothing, and exits
    // come before enters.
    const Controls before = std::exchange(touch.entered, under);
    for (const Ref<Control>& control : before) {
        if (!Holds(under, control)) Send(control, &Control::OnPointerExit, touch.event);
    }
    for (const Ref<Control>& control : under) {
        if (!Holds(before, control)) Send(control, &Control::OnPointerEnter, touch.event);
    }
}

void PointerRouter::BeginDrag(Touch& touch) {
    const float travelled = Length(ToDesignPixels(touch.event.position - touch.event.pressPosition));
    // At a canvas scale of 2, a move of 20 screen pixels is 10 design pixels and stays a press; 24
    // make 12 and start the drag.
    if (touch.dragged->TakesDrags() == Control::Drags::PastThreshold && travelled < kDragThreshold) return;
    touch.event.dragging = true;
    Send(touch.dragged, &Control::OnBeginDrag, touch.event);
    // Another control's press ends here, and the emptied reference rules out a click on release. A
    // control that is both pressed and dragged keeps its press.
    if (touch.pressed != touch.dragged) Send(std::exchange(touch.pressed, {}), &Control::OnPointerUp, touch.event);
}

void PointerRouter::Lift(int finger, bool mayClick) {
    const auto entry = touches.extract(finger);
    if (entry.empty()) return;
    Touch& touch = entry.mapped();
    // Reports the last move first, so that the hooks below see the final position.
    Step(touch);
    // Decided before `OnPointerUp`, whose hook may change what lies under the finger.
    const bool clicks = mayClick && touch.pressed && ControlAt(touch.latest) == touch.pressed.Get();
    Send(touch.pressed, &Control::OnPointerUp, touch.event);
    if (clicks) Send(touch.pressed, &Control::OnPointerClick, touch.event);
    if (touch.event.dragging) Send(touch.dragged, &Control::OnEndDrag, touch.event);
    Hover(touch, {});
}
