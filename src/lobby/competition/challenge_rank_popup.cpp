/*
 * Opens the daily challenge directly and the two ladders behind a chain of checks. Init wires the
 * buttons and sets the locks, while OnRefresh redraws the red dots and the match energy. A tap on
 * a ladder goes through EnterLadder, where the first check that fails takes over with its own
 * message or window, and a successful pass ends in OpenLadder.
 */
#include "lobby/competition/challenge_rank_popup.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "app/version.h"
#include "data/gstring.h"
#include "engine/core/error.h"
#include "engine/io/http.h"
#include "engine/widgets/button.h"
#include "ladder/league/entry/user_match_energy_info.h"
#include "ladder/league/entry/user_match_mode_item.h"
#include "ladder/pvp/board/pvp_popup.h"
#include "ladder/pvp/ladder.h"
#include "lobby/account/login_popup.h"
#include "lobby/competition/challenge_popup.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "services/promotion/more_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(ChallengeRankPopup);

namespace {

// A minimum that is no version locks nobody out.
bool IsOutdated() {
    try {
        // Only a version below the minimum is outdated; an equal one passes.
        return KtUtil::CompareVersions(kAppVersion, NetworkManager::Instance().pvp_aos_targetversion) < 0;
    } catch (const Error& error) {
        Log::Warning("Ignoring the ladder's minimum version: {}", error.what());
        return false;
    }
}

void AskForUpdate() {
    PopupUtil::ShowMessage({
        .title = GString::Get("UI_Pvp_Update_Title"),
        .message = GString::Get("UI_Pvp_Update_Desc"),
        .onYes = [] { MoreManager::Instance().OpenMoregameUrl(GameManager::Instance().packageName); },
        .yesCaption = GString::Get("UI_Pvp_Update_Button"),
    });
}

void OpenLadder(eInGameType type) {
    // The type is set before the window opens, because Open is given no argument and this field
    // carries the choice of ladder.
    GameManager::Instance().PlayInGameType = type;
    UIManager::Instance().Open<PvpPopup>();
}

}  // namespace

void ChallengeRankPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("btnChallenge", btnChallenge);
    field("btnRank", btnRank);
    field("btnRank3", btnRank3);
    field("imgReddotPvpEnter", imgReddotPvpEnter);
    field("imgReddotPvp3Enter", imgReddotPvp3Enter);
    field("pvpLock", pvpLock);
    field("userMatchEnergyInfo", userMatchEnergyInfo);
    field("modeItems", modeItems);
}

void ChallengeRankPopup::Init() {
    btnClose->onClick.Add(this, &UIElement::Close);
    btnChallenge->onClick.Add(this, [] { UIManager::Instance().Open<ChallengePopup>(); });

    const bool isLadderOpen = Ladder::IsOpen(GameManager::Instance().userInfo());
    // A locked ladder's button gets no handler, so a tap on it starts nothing from here. The same
    // answer sets the locks below, which keeps the two in step.
    if (isLadderOpen) {
        btnRank->onClick.Add(this, [] { EnterLadder(eInGameType::PVP); });
        btnRank3->onClick.Add(this, [] { EnterLadder(eInGameType::PVP3); });
    }
    for (Object* lock : pvpLock) lock->SetActive(!isLadderOpen);

    for (UserMatchModeItem* mode : modeItems) mode->Setup();
    userMatchEnergyInfo->Setup();
}

void ChallengeRankPopup::OnOpen() {
    // The fetch is started but not awaited, so the refresh that follows draws with what is known
    // at that moment.
    RemoteConfigManager::Instance().FetchDataAsync();
    OnRefresh();
}

void ChallengeRankPopup::OnRefresh() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    // Each ladder has its own flag in the profile. Its dot shows until that flag is set, and stays
    // hidden while the ladders are locked.
    imgReddotPvpEnter->SetActive(Ladder::IsOpen(profile) && !profile.isPvpEnter);
    imgReddotPvp3Enter->SetActive(Ladder::IsOpen(profile) && !profile.isPvp3Enter);
    userMatchEnergyInfo->Refresh();
}

void ChallengeRankPopup::EnterLadder(eInGameType type) {
    // The order spares the player useless steps: without a network neither an update nor a login
    // would get anywhere, and an outdated game is sent to update before it asks for a login.
    if (!Service<Http>().IsReachable()) return PopupUtil::Toast("UI_NetWork_Error");
    if (IsOutdated()) return AskForUpdate();
    if (NetworkManager::Instance().isLogin) return OpenLadder(type);
    // The login ends after this method has returned, so the callback holds its own copy of the
    // type. It does not refer to this popup, which may be closed by then.
    UIManager::Instance().Open<LoginPopup>()->SetCallback([type] { OpenLadder(type); });
}
