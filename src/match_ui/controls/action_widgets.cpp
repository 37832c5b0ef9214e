/*
 * Turns pointer calls into press, hold, move and release events on top of the base button and
 * slider. The button remembers the finger that pressed it, so a second finger can neither press it
 * again nor release it. Fading blocks new presses and drags, but a hold already begun can still be
 * released.
 */
#include "match_ui/controls/action_widgets.h"

#include "app/time.h"
#include "engine/render/alpha_group.h"
#include "engine/widgets/image.h"

namespace InGame {

REGISTER_COMPONENT(Btn_Action);
REGISTER_COMPONENT(Slider_Move);

namespace {

constexpr Color kLockedTint{0.25f, 0.25f, 0.25f, 0.75f};

bool IsFaded(const Object& object) {
    // Only the nearest group counts: a faded one further out goes unnoticed behind a nearer one at
    // full alpha. With no group at all, the object is not faded.
    const AlphaGroup* nearest = object.GetInParents<AlphaGroup>();
    return nearest && nearest->alpha < 1;
}

}  // namespace

void Btn_Action::SetIsInteract(bool value) {
    isInteract = value;
    // The images only: a button's label stays readable while it is locked.
    for (const Ref<Image>& image : Owner().GetAllInChildren<Image>(Search::All)) {
        image->color = value ? Color{} : kLockedTint;
    }
}

void Btn_Action::OnPointerDown(const PointerEvent& event) {
    if (IsFaded(Owner()) || !isInteract || isHold) return;
    Button::OnPointerDown(event);
    onActionDown.Raise();
    time = 0;
    isHold = true;
    holdingFinger = event.finger;
}

void Btn_Action::OnPointerUp(const PointerEvent& event) {
    if (!isHold || event.finger != holdingFinger) return;
    time = 0;
    isHold = false;
    Button::OnPointerUp(event);
    onActionUp.Raise();
}

void Btn_Action::OnFrame() {
    if (!isHold) return;
    time += Time::unscaledDeltaTime();
    onActionHold.Raise(time);
}

void Slider_Move::OnPointerDown(const PointerEvent& event) {
    if (IsFaded(Owner())) return;
    isHeld = true;
    Slider::OnPointerDown(event);
    onSliderDown.Raise();
}

void Slider_Move::OnDrag(const PointerEvent& event) {
    if (IsFaded(Owner())) return;
    Slider::OnDrag(event);
    onSliderMove.Raise(Value());
}

void Slider_Move::OnPointerUp(const PointerEvent& event) {
    // Fading is not checked here, because a slider that fades under a finger must still clear this
    // flag, or Lean would stay blocked.
    isHeld = false;
    Slider::OnPointerUp(event);
    onSliderUp.Raise();
    SetValue(kRest);
}

void Slider_Move::Lean(int way) {
    if (isHeld || IsFaded(Owner()) || !IsUsable()) return;
    // The ways -1, 0 and 1 give the values 0, 0.5 and 1.
    SetValueSilently(kRest + kRest * static_cast<float>(way));
}

}  // namespace InGame
