#include "ui/buttons/custom_button.h"

#include "app/time.h"

REGISTER_COMPONENT(CustomButton);

void CustomButton::Fields(FieldVisitor& field) {
    Button::Fields(field);
    field("PressRepeatStartInterval", PressRepeatStartInterval);
    field("MinPressRepeatInterval", MinPressRepeatInterval);
    field("ButtonEventType", ButtonEventType);
}

void CustomButton::OnDisable() {
    Button::OnDisable();
    EndPress();
}

void CustomButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    IsInside = true;
}

void CustomButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInside || IsPress) return;
    IsPress = true;
    // A long press left off the button keeps its unreported end, which the next long press's release reports.
    IsCallHold = false;
    PressingTime = 0;
    if (Has(Press) || Has(PressRepeat) || Has(Hold)) CurRepeatInterval = RepeatNextTime = PressRepeatStartInterval;
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (event.dragging) return Release();
    if (!IsPress || !IsInside) return;
    // Down and up can come in one frame, before the frame step ends a press on a button switched off.
    if (PressingTime < ClickLimitTime && Has(Click) && IsUsable()) ExcuteClick();
    Release();
}

void CustomButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    IsInside = false;
}

void CustomButton::SetButtonEvent(int eventType, Callback click, Callback pressRepeat, Callback hold) {
    ButtonEventType = eventType;
    if (click) onClick = std::move(click);
    if (pressRepeat) onPressRepeat = std::move(pressRepeat);
    if (hold) onHold = std::move(hold);
}

void CustomButton::ExcutePress(bool isPress) const {
    if (const auto callback = onPress) callback(isPress);
}

void CustomButton::OnFrame() {
    if (!IsPress || !IsInside || !IsUsable()) return EndPress();
    TestLongPress();
    TestRepeat();
    TestHold();
    PressingTime += Time::unscaledDeltaTime();
}

void CustomButton::TestLongPress() {
    if (!Has(Press) || IsCallPress || PressingTime <= PressLimitTime) return;
    IsCallPress = true;
    ExcutePress(true);
}

void CustomButton::TestRepeat() {
    if (!Has(PressRepeat) || PressingTime <= RepeatNextTime) return;
    ExcuteRepeat();
    if (CurRepeatInterval > MinPressRepeatInterval) {
        CurRepeatInterval = std::max(CurRepeatInterval - RepeatDecreaseTime, MinPressRepeatInterval);
    }
    RepeatNextTime = PressingTime + CurRepeatInterval;
}

void CustomButton::TestHold() {
    if (!Has(Hold) || IsCallHold || PressingTime <= HoldLimitTime) return;
    IsCallHold = true;
    PressingTime = CurRepeatInterval = 0;
    ExcuteHold();
}

void CustomButton::Release() {
    if (Has(Press) && std::exchange(IsCallPress, false)) ExcutePress(false);
    EndPress();
}

void CustomButton::EndPress() {
    IsPress = false;
    PressingTime = CurRepeatInterval = 0;
}
