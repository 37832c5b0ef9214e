/*
 * Opens the shared toast and message box through `UIManager` and fills them. `Toast` looks up its
 * text and goes through `CreateToastPopup`; `Notify` and `Ask` build their data for `ShowMessage`.
 */
#include "ui/popups/popup_util.h"

#include "data/gstring.h"
#include "ui/windows/ui_manager.h"

namespace {
std::string NoticeTitle() { return GString::Get("UI_MessagePopup_Notify"); }
}  // namespace

Ref<ToastPopup> PopupUtil::CreateToastPopup(std::string_view message, float lifeTime, bool isTouchBlock) {
    // The result is empty if the window did not open, so callers must check it.
    const Ref<ToastPopup> toast = UIManager::Instance().Open<ToastPopup>();
    if (toast) toast->Setup(message, lifeTime, isTouchBlock);
    return toast;
}

void PopupUtil::SetSibling_ToastPopup(bool isUp) {
    const Ref<ToastPopup> toast = UIManager::Instance().GetOpened<ToastPopup>();
    if (toast) isUp ? toast->Owner().MoveToFront() : toast->Owner().MoveToBack();
}

void PopupUtil::Toast(std::string_view key) { CreateToastPopup(GString::Get(key), kToastSeconds, true); }

void PopupUtil::ShowMessage(CommonPopupData data) {
    if (const Ref<CommonPopup> box = UIManager::Instance().Open<CommonPopup>()) box->SetData(std::move(data));
}

void PopupUtil::Notify(std::string message, Callback onOk) {
    // The values follow the field order of `CommonPopupData`, so the two must change together.
    // `onOk` is the yes action: leaving by the back key or the close button does not run it.
    ShowMessage({eCommonPopupType::CONFIRM, true, NoticeTitle(), std::move(message), std::move(onOk)});
}

void PopupUtil::Ask(std::string message, Callback onYes, Callback onNo) {
    ShowMessage({eCommonPopupType::COMMON, true, NoticeTitle(), std::move(message), std::move(onYes), std::move(onNo)});
}
