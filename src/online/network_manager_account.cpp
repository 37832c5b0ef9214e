/*
 * Runs the deletion request, its withdrawal and the change of nickname, each as a coroutine around
 * one server call. The public methods pass these to `Start` with the code to answer if the request
 * fails. Stored values change only after a code above 0. A pending deletion is put to the player
 * as a question, and the answer leads to quitting, a restart or a toast.
 */
#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/gstring.h"
#include "online/network_manager_start.h"
#include "online/protocol/server_api.h"
#include "ui/popups/popup_util.h"

namespace {

// Starts with the line break, so that lines can be appended straight to a message.
std::string DateLine(std::string_view key, int64_t unixSeconds) {
    return "\n" + GString::Get(key) + " : " + DateTime::FromUnixSeconds(static_cast<double>(unixSeconds)).ToString();
}

// Answers whether the player wants to keep the account.
Future<bool> ShowPendingDeletion(int64_t requestTime, int64_t outTime) {
    // Both callbacks hold the promise by value, so a button can still resolve it after this
    // function has returned.
    const Promise<bool> keepsAccount;
    // Yes accepts the deletion and so resolves to false; no is the button that keeps the account.
    PopupUtil::ShowMessage({
        .type = eCommonPopupType::COMMON,
        .isBackkeyAction = false,
        .title = GString::Get("UI_MessagePopup_Notify"),
        .message = GString::Get("Account_Delete_Cancle_Explain") + DateLine("Account_Delete_Cancle_Date", requestTime) +
                   DateLine("Account_Delete_Cancle_ComplateDate", outTime),
        .onYes = [keepsAccount] { keepsAccount.Resolve(false); },
        .onNo = [keepsAccount] { keepsAccount.Resolve(true); },
        .yesCaption = GString::Get("UI_MessagePopup_OK"),
        .noCaption = GString::Get("Account_Delete_Cancle"),
    });
    return keepsAccount.GetFuture();
}

}  // namespace

Future<int> NetworkManager::RequestLeave() { return Start(RunRequestLeave(), 0); }

Future<int> NetworkManager::RequestCancleLeave() { return Start(RunRequestCancleLeave(), ResultCode::kNoAnswer); }

Future<int> NetworkManager::SetNickName(std::string nickname) {
    return Start(RunSetNickName(std::move(nickname)), ResultCode::kNoAnswer);
}

Async<int> NetworkManager::RunRequestLeave() {
    if (!isLogin) co_return 0;
    const int code = co_await ServerApi::RequestLeave(RequestLeaveDays);
    if (code > 0) LeaveFunction();
    co_return code;
}

// The next start signs up afresh, and so meets the pending deletion.
void NetworkManager::LeaveFunction() {
    // Comes before quitting, so that the marker is already in place of the token when the game
    // closes.
    LeaveAccount(kAutoLogin);
    GameManager::Instance().KickOutGame();
}

Async<int> NetworkManager::RunRequestCancleLeave() {
    const int code = co_await ServerApi::RequestCancleLeave();
    // The old token is given up here too, so the restart that follows in
    // `LeaveCanclePopupFunction` signs up again.
    if (code > 0) SetUserToken(kAutoLogin);
    co_return code;
}

Routine NetworkManager::LeaveCanclePopupFunction(int64_t requestTime, int64_t outTime) {
    const bool keepsAccount = co_await ShowPendingDeletion(requestTime, outTime);
    if (!keepsAccount) {
        GameManager::Instance().KickOutGame();
        co_return;
    }
    const int code = co_await RequestCancleLeave();
    if (code == ResultCode::kSuccess) {
        GameManager::Instance().ResetGame();
    } else {
        PopupUtil::Toast("Plz_Retry");
    }
}

Async<int> NetworkManager::RunSetNickName(std::string nickname) {
    // The local tests come first and spare a request; an empty name gets its own code before the
    // character test.
    if (nickname.empty()) co_return NickNameResult::kEmpty;
    if (!KtUtil::IsAlphanumeric(nickname)) co_return NickNameResult::kNotAlphanumeric;
    if (!isLogin) co_return NickNameResult::kNotLoggedIn;

    const int code = co_await ServerApi::User_Nick(nickname);
    // A refused name, such as one answered with -2 for taken, leaves the stored one as it was.
    if (code > 0) StoreNickName(nickname);
    co_return code;
}
