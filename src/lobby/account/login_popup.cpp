/*
 * Runs the login and then hands over to one of two callbacks. LogIn raises isAwaitLogin while it
 * waits for the network, and OnFrame finishes with loginAction once the manager reports a login,
 * wherever that login was made. The close button and the back key finish with closeAction instead,
 * but do nothing during a login.
 */
#include "lobby/account/login_popup.h"

#include "engine/widgets/button.h"
#include "lobby/account/help_page.h"
#include "online/network_manager.h"
#include "ui/popups/popup_util.h"

REGISTER_COMPONENT(LoginPopup);

void LoginPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("btnHelp", btnHelp);
    field("btnLogin", btnLogin);
    field("google", google);
    field("apple", apple);
    field("etc", etc);
    field("pnlLoading", pnlLoading);
}

void LoginPopup::Init() {
    btnClose->onClick.Add(this, &LoginPopup::BackkeyAction);
    btnHelp->onClick.Add(this, OpenHelpPage);
    btnLogin->onClick.Add(this, [this] { StartRoutine(LogIn()); });
    pnlLoading->SetActive(false);
    apple->SetActive(false);
    etc->SetActive(false);
    google->SetActive(true);
}

void LoginPopup::SetCallback(Callback onLogin, Callback onClose) {
    loginAction = std::move(onLogin);
    closeAction = std::move(onClose);
}

Routine LoginPopup::LogIn() {
    // Holds back both OnFrame and BackkeyAction, so the window cannot finish before the steps
    // after the wait have run.
    isAwaitLogin = true;
    pnlLoading->SetActive(true);
    co_await NetworkManager::Instance().Login();

    NetworkManager& network = NetworkManager::Instance();
    network.Leaderboard_AutoSave();
    pnlLoading->SetActive(false);
    isAwaitLogin = false;
    // Success needs no step here, because the next OnFrame sees isLogin and finishes. After a
    // failure the window stays open for another try.
    if (!network.isLogin) PopupUtil::Toast("UI_LogInFail");
}

void LoginPopup::OnFrame() {
    if (!isAwaitLogin && NetworkManager::Instance().isLogin) Finish(loginAction);
}

void LoginPopup::BackkeyAction() {
    if (!isAwaitLogin) Finish(closeAction);
}

// The window lives on through its fade.
void LoginPopup::Finish(Callback action) {
    // OnFrame may still run during the fade and would finish again each time; only the first call
    // gets past this.
    if (std::exchange(isFinished, true)) return;
    Close();
    RunIfSet(std::move(action));
}
