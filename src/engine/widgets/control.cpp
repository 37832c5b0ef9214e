/*
 * Decides whether a control may be used and greys the widgets under it to match. Greying is pushed
 * down the tree when the state changes, while `IsUsable` looks up the tree each time it is asked.
 */
#include "engine/widgets/control.h"

#include "engine/render/alpha_group.h"

namespace {

// A control further down that is itself not interactable keeps its widgets grey.
void SetGreyedUnder(Object& object, bool greyed) {
    const Control* control = object.Get<Control>();
    greyed = greyed || (control && control->greysOut && !control->Interactable());
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->SetGreyed(greyed);
    }
    for (const auto& child : object.Children()) SetGreyedUnder(*child, greyed);
}

}  // namespace

void Control::Fields(FieldVisitor& field) {
    field("catchesTouches", catchesTouches);
    field("touchMargin", touchMargin);
    field("interactable", interactable);
    field("greysOut", greysOut);
}

void Control::OnCreate() {
    // False is enough here, because the walk starts at the control's own object and finds its
    // state there.
    if (!interactable) SetGreyedUnder(Owner(), false);
}

void Control::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (greysOut) SetGreyedUnder(Owner(), false);
}

bool Control::IsUsable() const {
    if (!interactable || !Running()) return false;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const AlphaGroup* group = object->Get<AlphaGroup>();
        // One forbidding group is enough, on this object or any above it; a disabled group has no
        // say.
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}
