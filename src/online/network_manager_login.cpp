/*
 * Logs the player in and out. Both entry points lead to AttemptLogin, which uses the stored token
 * if there is one and otherwise signs up with the account id and platform. Either way reads the
 * whole answer first, then sets isLogin and stores the values that ServerApi puts into later
 * requests. A negative code goes to LoginFailed, which shows what a leaving or banned player has
 * to see.
 */
#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "lobby/account/preferences_lock_account_popup.h"
#include "online/network_manager.h"
#include "online/protocol/server_api.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

// Read in full before anything is stored, so that a malformed answer leaves the player logged out.
struct UserData {
    // The two paths learn different things: a token login gets the platform, a sign-up gets the
    // token. Of the three texts just this one must not be empty; a null nickname or uuid passes as
    // empty, while an absent one throws.
    UserData(const ServerAnswer& answer, const char* credentialKey)
        : credential(answer.body["user_data"][credentialKey].Text()),
          nickname(answer.body["user_data"]["nickname"].Text()),
          uuid(answer.body["user_data"]["user_uuid"].Text()) {
        if (credential.empty()) throw RequestError("\"{}\" is empty", credentialKey);
    }

    std::string credential;
    std::string nickname;
    std::string uuid;
};

}  // namespace

Future<> NetworkManager::AutoLogin() { return StartTask(RunAutoLogin()); }

Future<> NetworkManager::Login() { return StartTask(AttemptLogin()); }

Routine NetworkManager::RunAutoLogin() {
    if (UserToken() == kNoAutoLogin) co_return;
    // Without a token, an automatic sign-up happens on the first play alone; later the player has
    // to ask for it through Login.
    if (UserToken().empty() && !GameManager::Instance().IsFirstPlay()) co_return;
    co_await AttemptLogin();
    // Reached after a failed attempt too, since AttemptLogin turns a RequestError into a log
    // entry.
    Leaderboard_AutoSave();
}

Routine NetworkManager::AttemptLogin() {
    try {
        Routine attempt = UserToken().empty() ? Signup() : TokenLogin();
        co_await attempt;
    } catch (const RequestError& error) {
        Log::Warning("The login failed: {}", error.what());
    }
}

Routine NetworkManager::TokenLogin() {
    const ServerAnswer answer = co_await ServerApi::User_Auth();
    if (answer.code < 0) {
        co_await LoginFailed(answer);
        // The token has been replaced by another login, so signing up with the account id and
        // platform fetches a new one.
        if (answer.code == ResultCode::kTokenInvalid) co_await Signup();
        co_return;
    }

    const UserData user(answer, "platform");
    isLogin = true;
    SetPlatform(user.credential);
    StoreNickName(user.nickname);
    SetUUID(user.uuid);
    co_await KeepLaterSave();
}

Routine NetworkManager::Signup() {
    const std::optional<int64_t> time = co_await ServerApi::GetServerTime();
    // These copies are sent and later stored, so what is kept is what the server accepted, even if
    // the account changes during the wait.
    const std::string accountId = AccountID();
    const std::string platform = Platform();
    // ServerApi::Send throws for an empty field, so an attempt that lacks a value ends here
    // quietly.
    if (!time || accountId.empty() || platform.empty()) co_return;

    const ServerAnswer answer = co_await ServerApi::User_Info(ServerApi::ClientProof(*time), platform, accountId);
    if (answer.code < 0) {
        co_await LoginFailed(answer);
        co_return;
    }

    const UserData user(answer, "user_token");
    isLogin = true;
    SetUserToken(user.credential);
    StoreNickName(user.nickname);
    SetUUID(user.uuid);
    SetAccountID(accountId);
    SetPlatform(platform);
    co_await OfferCloudSave();
}

Routine NetworkManager::LoginFailed(ServerAnswer answer) {
    if (answer.code == ServerApi::Leaved) {
        // Send keeps the body of a negative answer on the login paths, which is why these times
        // can be read.
        const int64_t requestTime = answer.body["request_time"].Long();
        const int64_t outTime = answer.body["out_time"].Long();
        co_await LeaveCanclePopupFunction(requestTime, outTime);
    } else if (answer.code == ServerApi::Banned) {
        co_await BannedPopupFunction();
    }
}

// The window's only way out is a restart.
Routine NetworkManager::BannedPopupFunction() {
    UIManager::Instance().Open<PreferencesLockAccountPopup>();
    const Future<> never = Promise<>().GetFuture();
    co_await never;
}

void NetworkManager::Logout() {
    PopupUtil::Ask(GString::Get(isLogin ? "UI_LogOut_Waring" : "UI_LogOut_Guest_Waring"), [] {
        Instance().LeaveAccount(kNoAutoLogin);
        Service<Preferences>().DeleteKey(LocalInfo::kPreferencesKey);
        GameManager::Instance().ResetGame();
    });
}
