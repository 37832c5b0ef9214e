// A window that gets every back key while it is enabled, even with other windows open over it: a match's HUD.
#pragma once

#include "ui/windows/ui_element.h"

class BackKeyWindow : public UIElement {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
