// Shows the shared toast and the shared message box from anywhere.
#pragma once

#include <string_view>

#include "ui/popups/common_popup.h"
#include "ui/popups/toast_popup.h"

class PopupUtil {
public:
    static constexpr float kToastSeconds = 1;

    static Ref<ToastPopup> CreateToastPopup(std::string_view message, float lifeTime, bool isTouchBlock);
    // Moves the open toast to the front of its layer, or to the back.
    static void SetSibling_ToastPopup(bool isUp);

    // The usual toast: the text of a key for one second, with touches blocked.
    static void Toast(std::string_view key);

    static void ShowMessage(CommonPopupData data);
    // The usual boxes, titled "Notice", with a message that is already looked up.
    static void Notify(std::string message, Callback onOk = {});
    static void Ask(std::string message, Callback onYes, Callback onNo = {});
};
