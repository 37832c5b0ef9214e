/*
 * Sends the request to delete the account, behind a typed confirmation. Init displays the word to
 * type, and Confirm compares the input with that same translated string. A match starts a routine
 * that waits for the server's code and reports it.
 */
#include "lobby/account/leave_popup.h"

#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "online/network_manager.h"
#include "online/protocol/server_api.h"
#include "ui/popups/popup_util.h"

REGISTER_COMPONENT(LeavePopup);

namespace {

Routine RequestAndReport() {
    const int code = co_await NetworkManager::Instance().RequestLeave();
    const bool isAccepted = code == ResultCode::kSuccess;
    // Success gets a translated message; another code is shown as its number, such as "Failed :
    // 7".
    PopupUtil::Notify(isAccepted ? GString::Get("UI_MessagePopup_Exit") : "Failed : " + std::to_string(code));
}

}  // namespace

void LeavePopup::Fields(FieldVisitor& field) {
    field("lblDesc", lblDesc);
    field("lblDesc2", lblDesc2);
    field("inpLeave", inpLeave);
    field("btnYes", btnYes);
    field("btnNo", btnNo);
    field("btnClose", btnClose);
}

void LeavePopup::Init() {
    btnClose->onClick.Add(this, [this] { Close(); });
    btnNo->onClick.Add(this, [this] { Close(); });
    btnYes->onClick.Add(this, &LeavePopup::Confirm);
    lblDesc->SetText(GString::Get("UI_DeleteAccount_Desc"));
    lblDesc2->SetText(GString::Get("UI_DeleteAccountKey"));
}

// The outcome is reported even when this window has closed by then.
void LeavePopup::Confirm() {
    // The match is exact, so a different letter case makes the tap do nothing.
    if (inpLeave->Text() != GString::Get("UI_DeleteAccountKey")) return;
    // Runs on the network manager and uses nothing of the window, so that closing the window
    // cannot cut it short.
    NetworkManager::Instance().StartRoutine(RequestAndReport());
}
