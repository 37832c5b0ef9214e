// The base of the toasts: a window that fades by itself after a time, counted in real seconds.
#pragma once

#include "ui/windows/ui_element.h"

class TimedWindow : public UIElement {
protected:
    // Starts the time afresh. A touch block lasts until the window closes.
    void CloseAfter(float seconds, bool isTouchBlock);

private:
    void OnFrame() override;

    float Duration = 0;
    float lifeTime = 0;
    bool preProcessTouckBlock = false;  // this window has blocked touches
    bool IsOpen = false;
};
