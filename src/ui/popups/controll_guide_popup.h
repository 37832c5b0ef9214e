// The picture guide to the controls that a new player sees once, in the lobby. Only its button closes it.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

class ControllGuidePopup final : public UIElement {
public:
    static constexpr const char* kPath = "OutGame/Popup/ControllGuidePopup";

    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnConfirm;
};
