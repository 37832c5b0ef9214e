/*
 * Changes the nickname on the server and records the change in the profile. TryChange first asks
 * RunNickName whether a change is allowed now, and explains a refusal at once. Otherwise Change
 * sends the name, and only the answer kChanged leads to the second RunNickName call, which records
 * it. The window closes after the server's answer, whether good or bad.
 */
#include "lobby/account/nick_name_popup.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(NickNamePopup);

namespace {

// Codes without a message of their own share the general one. Change does not call this for
// kChanged.
const char* FailureKey(int code) {
    switch (code) {
        case NickNameResult::kNotAlphanumeric: return "UI_NickName_Fail_Alphanumeric";
        case NickNameResult::kEmpty: return "UI_NickName_Fail_Null";
        case NickNameResult::kNotLoggedIn: return "UI_NickName_Fail_LoginFail";
        case NickNameResult::kForbidden: return "UI_NickName_Fail_Forbidden";
        case NickNameResult::kTaken: return "UI_NickName_Fail_Duplication";
        default: return "UI_NickName_Fail";
    }
}

void ExplainRefusal(TimeSpan wait) {
    // With no time left to wait, the refusal is not about the daily limit, so the advert message
    // is given. A wait of 90 minutes goes on to the text below as 01:30:00.
    if (wait <= TimeSpan()) return PopupUtil::Toast("UI_NickName_Fail_NoAds");
    const std::string text = FormatText(GString::Get("UI_NickName_Fail_RemainTime"), wait.ToString("hh':'mm':'ss"));
    PopupUtil::CreateToastPopup(text, PopupUtil::kToastSeconds, true);
}

// It outlives the window: a change that the server has made must be counted even when the player has left.
Routine Change(std::string nickname) {
    const int code = co_await NetworkManager::Instance().SetNickName(nickname);
    if (code == NickNameResult::kChanged) {
        GameManager& game = GameManager::Instance();
        // The clock is read after the answer has come, so the change is dated by its completion
        // and not by the tap.
        game.userInfo().RunNickName(game.Now(), false);
    } else {
        PopupUtil::Toast(FailureKey(code));
    }
    // Closes by type through the manager, since the routine holds no pointer to a window that may
    // already be gone.
    UIManager::Instance().Close<NickNamePopup>();
}

}  // namespace

void NickNamePopup::Fields(FieldVisitor& field) {
    field("inpNickName", inpNickName);
    field("btnFree", btnFree);
    field("btnAds", btnAds);
    field("btnClose", btnClose);
}

void NickNamePopup::Init() {
    btnClose->onClick.Add(this, [this] { Close(); });
    btnFree->onClick.Add(this, &NickNamePopup::TryChange);
    btnAds->onClick.Add(this, &NickNamePopup::TryChange);

    // An empty date means that no change has been recorded yet. Both buttons run TryChange; the
    // date only decides which of them is shown.
    const bool isFirstChange = GameManager::Instance().userInfo().nickName_Date.empty();
    btnFree->Owner().SetActive(isFirstChange);
    btnAds->Owner().SetActive(!isFirstChange);
}

void NickNamePopup::OnClose() { UIManager::Instance().Refresh(); }

void NickNamePopup::TryChange() {
    UserInfo& profile = GameManager::Instance().userInfo();
    const DateTime now = GameManager::Instance().Now();
    // Only a check: the change is recorded after the server accepts it, so a rejected name does
    // not use up the day's turn.
    if (!profile.RunNickName(now, true)) return ExplainRefusal(profile.RemainNickName(now));
    NetworkManager::Instance().StartRoutine(Change(inpNickName->Text()));
}
