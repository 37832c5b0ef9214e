/*
 * Moves `content` through `SetOffset`, in units that run from 0 at the start to `Range()` at the
 * end. Drag events move it at once and add their steps to `draggedThisFrame`. The late frame turns
 * that sum into a speed while a finger holds the list, and hands over to `Coast` once it is gone.
 * The offset is read back from the content's position each time, so a layout that moves or resizes
 * the content needs no extra bookkeeping.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/frame_clock.h"
#include "engine/widgets/layout.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;
constexpr float kWheelEase = 20;
constexpr float kSpeedMemory = 25;

constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25f;

// The share of something that is gone after decaying for this long.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// A step that covers such a share of the distance, or all of it when little is left.
float Approach(float distance, float rate, float seconds) {
    // Exponential decay alone would never arrive, so the last bit is covered whole. At rate 20 and
    // 1/60 s, a distance of 100 gives a step of about 28.
    return std::abs(distance) < kRestDistance ? distance : distance * Decayed(rate, seconds);
}

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("content", content);
    field.Optional("scrollbar", scrollbar);
    field("horizontal", horizontal);
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    if (scrollbar) scrollbar->onChange.Add(this, &ScrollView::SetProgress);
}

void ScrollView::OnLateFrame() {
    const float seconds = Service<FrameClock>().UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    if (finger) {
        // Taking the sum resets it, so a finger that rests feeds in zeros and the speed fades
        // before release.
        velocity = Mix(velocity, std::exchange(draggedThisFrame, 0) / seconds, Decayed(kSpeedMemory, seconds));
    } else {
        Coast(seconds);
    }
    UpdateScrollbar();
}

void ScrollView::OnDisable() {
    finger.reset();
    StopMovement();
}

// A finger that lands on a moving list holds it.
void ScrollView::OnPointerEnter(const PointerEvent& event) {
    if (!event.dragging) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the drag. `OnDrag` relies on the check for `content` made here.
    if (finger || !content || !IsUsable()) return;
    finger = event.finger;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    float step = Along(event.delta);
    // Only a pull further out is damped. In a view of 600, an overshoot of 100 leaves a quarter of
    // the step, and 200 leaves none.
    if (step * Overshoot() > 0) step *= 0.5f * Clamp01(1 - 3 * std::abs(Overshoot()) / ViewLength());
    SetOffset(Offset() + step);
    draggedThisFrame += step;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    draggedThisFrame = 0;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!content || Range() <= 0 || !IsUsable()) return false;
    velocity = 0;
    // The target is clamped, not the step: at offset 900 of 1000, a notch of 140 leaves 100 to go.
    // Adding what was left lets quick notches add up.
    wheelLeft = std::clamp(Offset() + wheelLeft + WheelTravel(notches), 0.0f, Range()) - Offset();
    return true;
}

float ScrollView::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::SetProgress(float progress) {
    // `Range` reads the content's size, so the layout must be up to date first.
    Layout::Rebuild(*content);
    StopMovement();
    SetOffset(Clamp01(progress) * Range());
}

void ScrollView::CentreOn(const Object& item) {
    Layout::Rebuild(*content);
    const Vec2 centre = (Owner().WorldTransform().Inverse() * item.WorldTransform()).Point(item.LocalRect().Centre());
    SetProgress(InverseLerp(0, Range(), Offset() + Along(Owner().LocalRect().Centre() - centre)));
}

void ScrollView::StopMovement() { velocity = wheelLeft = 0; }

float ScrollView::ViewLength() const { return std::abs(Along(Owner().Size())); }

float ScrollView::Range() const { return std::max(std::abs(Along(content->Size())) - ViewLength(), 0.0f); }

// How far the content's top left corner has left the view's.
float ScrollView::Offset() const {
    const Rect view = Owner().LocalRect();
    const Rect area = content->LocalRect();
    Vec2 pivot{};
    // The content may lie several parents below the view. Only positions are summed, so scale or
    // rotation in between is not accounted for.
    for (const Object* inner = content.Get(); inner && inner != &Owner(); inner = inner->Parent()) {
        pivot += inner->LocalPosition();
    }
    return Along(pivot + Vec2{area.min.x - view.min.x, area.max.y - view.max.y});
}

void ScrollView::SetOffset(float offset) {
    const float step = offset - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    velocity *= 1 - Decayed(overshoot == 0 ? kFriction : kEdgeFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    const float wheelStep = Approach(wheelLeft, kWheelEase, seconds);
    wheelLeft -= wheelStep;
    const float step = velocity * seconds + wheelStep - Approach(overshoot, kSpring, seconds);
    if (step != 0) SetOffset(Offset() + step);
}

void ScrollView::UpdateScrollbar() {
    if (!scrollbar || ViewLength() <= 0) return;
    // View 600 and content 1000 give 0.6; pulled 100 past an end, the handle shrinks to 0.5.
    scrollbar->SetSize(Range() > 0 ? (ViewLength() - std::abs(Overshoot())) / (ViewLength() + Range()) : 1);
    // Raising `onChange` here would call `SetProgress`, which stops the movement.
    scrollbar->SetValueSilently(Progress());
}
