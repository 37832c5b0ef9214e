// A short message that fades by itself after a time, counted in real seconds. A new message replaces the one shown.
#pragma once

#include "ui/windows/ui_element.h"

class Label;

class ToastPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/Common/ToastPopup"; }
    void Fields(FieldVisitor& field) override;

    void Setup(std::string_view message, float seconds, bool isTouchBlock);

private:
    void OnFrame() override;

    Ref<Label> lblMessage;
    float Duration = 0;
    float lifeTime = 0;
    bool IsTouchBlock = false;
    bool preProcessTouckBlock = false;  // some message of this toast has blocked touches
    bool IsOpen = false;
};
