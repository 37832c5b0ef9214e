// A button that acts at the moment of pressing and reports the release.
// The plain `Button::onClick` event is raised at the press as well as by the tap.
#pragma once

#include "engine/widgets/button.h"

class ButtonPressOnly : public Button {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void ExecuteClick() const { RunIfSet(onClick); }
    void ExecuteUp();

    Callback onClick;
    Callback onUp;

private:
    void OnFrame() override;

    bool IsInside = false;
    bool IsPress = false;
};
