// The lobby's buttons that open a panel or another window.
#include "data/gstring.h"
#include "engine/io/http.h"
#include "engine/widgets/button.h"
#include "lobby/attendance/attendance_popup.h"
#include "lobby/collection/collection_popup.h"
#include "lobby/competition/challenge_rank_popup.h"
#include "lobby/competition/leaderboard_popup.h"
#include "lobby/developer/cheat_popup.h"
#include "lobby/draw/gacha_popup.h"
#include "lobby/info/position_info_popup.h"
#include "lobby/info/sub_content_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/mission/mission_popup.h"
#include "lobby/settings/option_popup.h"
#include "lobby/shop/ads_time_reward_popup.h"
#include "lobby/shop/shop_popup.h"
#include "lobby/status/ability_rate_popup.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

// Each instance is a plain function without arguments, so it can be handed to onClick as it is.
// The opened window is not passed on, which suits windows that need no data from the caller.
template <class Window>
void OpenWindow() {
    UIManager::Instance().Open<Window>();
}

// This window must be told a position after it opens, so the generic OpenWindow is not enough; it
// starts on WS.
void OpenAbilityRates() { UIManager::Instance().Open<AbilityRatePopup>()->SetData(ePositionType::WS); }

void OpenLeaderboards() {
    // Checked before opening, so that without a connection the player gets a notice and no
    // leaderboard window.
    if (!Service<Http>().IsReachable()) return PopupUtil::Notify(GString::Get("UI_NetWork_Error"));
    OpenWindow<LeaderboardPopup>();
}

}  // namespace

// Init_Button uses these references without a null check, so they all have to be bound before it
// runs. A new button needs an entry here as well as a handler there.
void MainLobbyUI::ButtonFields(FieldVisitor& field) {
    field("btnGold", btnGold);
    field("btnGem", btnGem);
    field("btnShop", btnShop);
    field("btnSubContent", btnSubContent);
    field("btnReward", btnReward);
    field("btnRank", btnRank);
    field("btnCollection", btnCollection);
    field("btnMission", btnMission);
    field("btnAttend", btnAttend);
    field("btnOption", btnOption);
    field("btnCheat", btnCheat);
    field("btnHelp", btnHelp);
    field("btnChallenge", btnChallenge);
    field("btnGacha", btnGacha);
    field("btnAbilityRate", btnAbilityRate);
    field("btnChange", btnChange);
    field("btnStatus", btnStatus);
    field("btnCostume", btnCostume);
    field("btnCloseRightChangeArea", btnCloseRightChangeArea);
    field("btnCloseRightStatusArea", btnCloseRightStatusArea);
    field("btnCloseRightCostumeArea", btnCloseRightCostumeArea);
}

void MainLobbyUI::Init_Button() {
    btnGold->onClick.Add(this, [] { ShopPopup::Show(ShopPopup::kGoldTab); });
    // The gem button and the shop button lead to the same tab; only the gold button above opens
    // the shop on the gold one.
    for (Button* button : {btnGem, btnShop}) button->onClick.Add(this, [] { ShopPopup::Show(ShopPopup::kGemTab); });
    btnReward->onClick.Add(this, OpenWindow<AdsTimeRewardPopup>);
    btnGacha->onClick.Add(this, OpenWindow<GachaPopup>);
    btnAttend->onClick.Add(this, OpenWindow<AttendancePopup>);
    btnMission->onClick.Add(this, OpenWindow<MissionPopup>);
    btnCollection->onClick.Add(this, OpenWindow<CollectionPopup>);
    // Goes through the helper, and not straight to OpenWindow like its neighbours, to keep the
    // connection check.
    btnRank->onClick.Add(this, OpenLeaderboards);
    btnChallenge->onClick.Add(this, OpenWindow<ChallengeRankPopup>);
    btnOption->onClick.Add(this, OpenWindow<OptionPopup>);
    btnSubContent->onClick.Add(this, OpenWindow<SubContentPopup>);
    btnHelp->onClick.Add(this, OpenWindow<PositionInfoPopup>);
    btnCheat->onClick.Add(this, OpenWindow<CheatPopup>);
    btnAbilityRate->onClick.Add(this, OpenAbilityRates);

    // These three switch the panel inside the lobby and open no window, so they capture the lobby
    // and go through OnClick_BtnIdx.
    btnChange->onClick.Add(this, [this] { OnClick_BtnIdx(Panel::Change); });
    btnStatus->onClick.Add(this, [this] { OnClick_BtnIdx(Panel::Status); });
    btnCostume->onClick.Add(this, [this] { OnClick_BtnIdx(Panel::Costume); });
    // The shared handler gets no argument, so it cannot tell from the call which of the three was
    // pressed.
    for (Button* close : {btnCloseRightChangeArea, btnCloseRightStatusArea, btnCloseRightCostumeArea}) {
        close->onClick.Add(this, &MainLobbyUI::OnClick_Close);
    }
}
