/*
 * Keeps a toggle's state, its two pictures and its set in step through `Switch`, the one place
 * that changes `isOn` after loading.
 */
#include "engine/widgets/toggle.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleSet);

void Toggle::Fields(FieldVisitor& field) {
    Button::Fields(field);
    field("isOn", isOn);
    field.Optional("whenOn", whenOn);
    field.Optional("whenOff", whenOff);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // In a set a tap can only switch on; alone, it flips.
    if (IsUsable()) SetOn(!isOn || Owner().GetInParents<ToggleSet>());
    Button::OnPointerClick(event);
}

void Toggle::Switch(bool value, bool notify) {
    if (isOn == value) return;
    const ToggleSet* set = value ? Owner().GetInParents<ToggleSet>().Get() : nullptr;
    // Looked up before `isOn` changes, or `Selected` could return this very toggle.
    Toggle* previous = set ? set->Selected() : nullptr;
    isOn = value;
    Show();
    if (previous) previous->Switch(false, notify);
    if (notify) onChange.Raise(value);
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

std::vector<Ref<Toggle>> ToggleSet::Toggles() const {
    std::vector<Ref<Toggle>> toggles = Owner().GetAllInChildren<Toggle>(Search::All);
    // A toggle belongs to its nearest set, so those of a nested set are left out.
    std::erase_if(toggles, [this](Toggle* toggle) { return toggle->Owner().GetInParents<ToggleSet>() != this; });
    return toggles;
}

Toggle* ToggleSet::Selected() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}
