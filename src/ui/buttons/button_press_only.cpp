#include "ui/buttons/button_press_only.h"

REGISTER_COMPONENT(ButtonPressOnly);

void ButtonPressOnly::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    IsInside = true;
}

void ButtonPressOnly::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (!std::exchange(IsPress, true)) ExecuteClick();
}

void ButtonPressOnly::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (event.dragging) {
        IsPress = false;
    } else if (IsInside) {
        ExecuteUp();
    }
}

void ButtonPressOnly::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    IsInside = false;
    if (IsPress) ExecuteUp();
}

void ButtonPressOnly::ExecuteUp() {
    IsPress = false;
    RunIfSet(onUp);
}

void ButtonPressOnly::OnFrame() {
    if (!IsInside || !IsUsable()) IsPress = false;
}
