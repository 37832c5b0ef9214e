// Lets a player choose manual or automatic control and starts the tutorial that teaches it.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class ControllerPopup final : public UIElement {
public:
    static constexpr const char* kPath = "OutGame/Popup/ControllerPopup";

    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnManual, btnAuto, btnHowToPlay;
};
