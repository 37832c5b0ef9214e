/*
 * Draws one league type's tile and decides whether a tap leads on to the lineup. OnFrame waits for
 * the remote settings, then runs Setup one last time and clears the dirty flag. An earlier Setup
 * call is allowed and shows the tile as locked while those settings are absent. Setup also stores
 * whether the game is outdated, which Open reads on a tap.
 */
#include "ladder/league/entry/user_match_mode_item.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "app/version.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/io/http.h"
#include "engine/widgets/button.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "lobby/account/login_popup.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "services/promotion/more_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchModeItem);

namespace {

// Without fetched values or a version the game counts as current, and so it does when the
// comparison throws, so a malformed remote version cannot block the league. Only a negative
// result, the installed version ordered before the remote one, asks for an update.
bool IsGameOutdated() {
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    if (!remote.isFetched || !remote.Version) return false;
    try {
        return KtUtil::CompareVersions(kAppVersion, *remote.Version) < 0;
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the remote version: {}", error.what());
        return false;
    }
}

void AskForUpdate() {
    PopupUtil::ShowMessage({
        .title = GString::Get("UI_Notify"),
        .message = GString::Get("UI_UserMatch_Update_Desc"),
        .onYes = [] { MoreManager::Instance().OpenMoregameUrl(GameManager::Instance().packageName); },
    });
}

}  // namespace

void UserMatchModeItem::Fields(FieldVisitor& field) {
    field("lblTitle", lblTitle);
    field("lblWinGem", lblWinGem);
    field("objLock", objLock);
    field("lblCondition", lblCondition);
    field("lblLock", lblLock);
    field("btnThis", btnThis);
    field("type", type);
    field("_sfxError", _sfxError);
}

void UserMatchModeItem::OnFrame() {
    if (!_isDirty || !RemoteConfigManager::Instance().userMatchConfig) return;
    Setup();
    // This has to follow Setup, which returns at once when the flag is already down.
    _isDirty = false;
}

void UserMatchModeItem::Setup() {
    if (!_isDirty) return;
    const UserMatchData& row = League::Row(type);
    lblTitle->SetText(GString::Get(FormatText("UI_Title_UserMatch{0}", type)));
    lblWinGem->SetText(FormatNumber(row.WinGem, "N0"));
    // Setup can run twice, and a first pass without settings leaves the lock showing. Hiding all
    // covers here lets the second pass start clean.
    objLock->SetActive(false);
    lblLock->Owner().SetActive(false);
    lblCondition->Owner().SetActive(false);
    needsUpdate = IsGameOutdated();

    const auto& config = RemoteConfigManager::Instance().userMatchConfig;
    // Missing settings count as locked. With Locks holding 7, the tile of type 7 is covered and
    // the others go on to the grade check.
    if (!config || std::ranges::count(config->Locks, type) > 0) {
        Cover(*lblLock);
        if (!Service<Http>().IsReachable()) lblLock->SetText(GString::Get("UI_UserMatch_Network_Error"));
    } else if (GameManager::Instance().userInfo().MatchRank() < row.Grade) {
        Cover(*lblCondition);
        // The type fills both places, so type 5 looks up UI_Condition_UserMatch_5vs5. The text
        // found is itself a pattern, which takes the name of the grade.
        const std::string condition = GString::Get(FormatText("UI_Condition_UserMatch_{0}vs{0}", type));
        lblCondition->SetText(FormatText(condition, NameOf(row.Grade)));
    } else {
        btnThis->onClick.Set(this, &UserMatchModeItem::Open);
    }
}

void UserMatchModeItem::Cover(Label& reason) {
    objLock->SetActive(true);
    reason.Owner().SetActive(true);
}

void UserMatchModeItem::Open() {
    // The callback holds a copy of the type and not the tile, so it can still run from the login
    // window after the tile is gone.
    const Callback openLineup = [rounds = type] { UserMatchPopup::Show(rounds, false); };
    if (!NetworkManager::Instance().isLogin) return UIManager::Instance().Open<LoginPopup>()->SetCallback(openLineup);
    if (!Service<Http>().IsReachable()) return League::Refuse("UI_NetWork_Error", _sfxError);
    if (needsUpdate) return AskForUpdate();
    openLineup();
}
