// A button that is either on or off: a switch, a check box or a tab. Toggles under a `ToggleSet` exclude each other.
#pragma once

#include "engine/widgets/button.h"

class Toggle : public Button {
public:
    void Fields(FieldVisitor& field) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    // A real change raises `onChange`, first on the toggle of the set that goes off.
    void SetOn(bool value) { Switch(value, true); }
    void SetOnSilently(bool value) { Switch(value, false); }

    Event<bool> onChange;

    // Shown in the one state and hidden in the other.
    Ref<Object> whenOn;
    Ref<Object> whenOff;

private:
    void Switch(bool value, bool notify);
    void Show();

    bool isOn = false;
};

// Keeps at most one of the toggles under it on. A tap on the one that is on does nothing.
class ToggleSet final : public Component {
public:
    // In tree order, hidden ones included.
    std::vector<Ref<Toggle>> Toggles() const;
    Toggle* Selected() const;
};
