// A short message that fades by itself. A new message replaces the one shown.
#pragma once

#include "ui/popups/timed_window.h"

class Label;

class ToastPopup final : public TimedWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/ToastPopup"; }
    void Fields(FieldVisitor& field) override;

    void Setup(std::string_view message, float seconds, bool isTouchBlock);

private:
    Ref<Label> lblMessage;
};
