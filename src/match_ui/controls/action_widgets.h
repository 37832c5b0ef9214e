// The two widgets that the touch controls are made of: a button that acts when it is pressed, held and released, and a
// slider that springs back to its middle. Both ignore a finger while the nearest alpha group around them is faded.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"

namespace InGame {

class Btn_Action final : public Button {
public:
    bool IsInteract() const { return isInteract; }
    // Darkens every image of a button that takes no presses.
    void SetIsInteract(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> onActionDown;
    Event<> onActionUp;
    Event<float> onActionHold;  // Every frame, with the real seconds held.

private:
    void OnFrame() override;

    float time = 0;
    bool isHold = false;
    bool isInteract = true;
    int holdingFinger = 0;
};

class Slider_Move final : public Slider {
public:
    static constexpr float kRest = 0.5f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Puts the knob at the end that a finger would hold to walk that way (-1, 0 or 1), unless a finger holds the
    // slider or it would ignore one. It raises no event: the keys walk by themselves.
    void Lean(int way);

    Event<> onSliderDown;
    Event<> onSliderUp;
    Event<float> onSliderMove;

private:
    bool isHeld = false;
};

}  // namespace InGame
