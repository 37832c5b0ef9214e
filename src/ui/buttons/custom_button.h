// A button with a short click, a long press, an accelerating repeat and a hold, each switched on by a flag.
// It runs on unscaled time. The plain `Button::onClick` event stays in force beside these callbacks.
#pragma once

#include "engine/widgets/button.h"

class CustomButton : public Button {
public:
    // Flags. A template gives their sum.
    enum EventType { Click = 1, Press = 2, PressRepeat = 4, Hold = 8 };

    static constexpr float RepeatDecreaseTime = 0.075f;
    static constexpr float ClickLimitTime = 0.2f;
    static constexpr float HoldLimitTime = 0.5f;
    static constexpr float PressLimitTime = 0.3f;

    void Fields(FieldVisitor& field) override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // An empty callback leaves the present one.
    void SetButtonEvent(int eventType, Callback click = {}, Callback pressRepeat = {}, Callback hold = {});

    void ExcuteClick() const { RunIfSet(onClick); }
    void ExcutePress(bool isPress) const;
    void ExcuteRepeat() const { RunIfSet(onPressRepeat); }
    void ExcuteHold() const { RunIfSet(onHold); }

    float PressRepeatStartInterval = 0.3f;
    float MinPressRepeatInterval = 0.05f;
    Callback onClick;
    std::function<void(bool)> onPress;  // The long press began, or ended.
    Callback onPressRepeat;
    Callback onHold;
    int ButtonEventType = Click;

private:
    void OnFrame() override;
    bool Has(EventType type) const { return (ButtonEventType & type) != 0; }
    void TestLongPress();
    void TestRepeat();
    void TestHold();
    void Release();
    void EndPress();

    float CurRepeatInterval = 0;
    float RepeatNextTime = 0;
    float PressingTime = 0;
    bool IsInside = false;
    bool IsPress = false;
    bool IsCallHold = false;
    bool IsCallPress = false;
};
