/*
 * Puts the text in the label and restarts the countdown, so a replacing message gets its full
 * time.
 */
#include "ui/popups/toast_popup.h"

#include "engine/widgets/label.h"

REGISTER_COMPONENT(ToastPopup);

void ToastPopup::Fields(FieldVisitor& field) { field("lblMessage", lblMessage); }

void ToastPopup::Setup(std::string_view message, float seconds, bool isTouchBlock) {
    lblMessage->SetText(message);
    CloseAfter(seconds, isTouchBlock);
}
