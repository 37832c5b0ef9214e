#include "ui/popups/toast_popup.h"

#include "app/time.h"
#include "engine/widgets/label.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(ToastPopup);

void ToastPopup::Fields(FieldVisitor& field) { field("lblMessage", lblMessage); }

void ToastPopup::Setup(std::string_view message, float seconds, bool isTouchBlock) {
    lblMessage->SetText(message);
    Duration = seconds;
    lifeTime = 0;
    IsTouchBlock = isTouchBlock;
    if (IsTouchBlock) {
        UIManager::Instance().SetTouchBlock(true);
        preProcessTouckBlock = true;
    }
    IsOpen = true;
}

void ToastPopup::OnFrame() {
    if (!IsOpen) return;
    if (Duration > lifeTime) {
        lifeTime += Time::unscaledDeltaTime();
        return;
    }
    Close();
    IsOpen = false;
    if (preProcessTouckBlock) UIManager::Instance().SetTouchBlock(false);
}
