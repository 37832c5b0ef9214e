/*
 * Runs the score board window as a coroutine: each refresh hides what is not known yet, fetches
 * the chosen board, then fills the dots, the list and the own row. NetworkManager keeps the
 * fetched boards, and the rows read them back through leaderboardInfo. The tabs therefore decide
 * both what is fetched and what is drawn.
 */
#include "lobby/competition/leaderboard_popup.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "lobby/account/login_popup.h"
#include "lobby/account/nick_name_popup.h"
#include "lobby/competition/leaderboard_help_popup.h"
#include "lobby/competition/leaderboard_item.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "ui/list/scroll_area.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(LeaderboardPopup);

namespace {

constexpr int kCurrentRows = 100;
constexpr int kPreviousRows = 50;

// Only asks: `true` leaves the reward unpaid, while PaySeasonReward passes false and saves.
bool IsRewardDue(int board) { return GameManager::Instance().userInfo().RunLeaderboardReward(board, true).has_value(); }

}  // namespace

void LeaderboardPopup::Fields(FieldVisitor& field) {
    field("btnHelp", btnHelp);
    field("btnClose", btnClose);
    boards.Fields(field);
    field("imgReddot_Stage", imgReddot_Stage);
    field("imgReddot_StageWeek", imgReddot_StageWeek);
    field("imgReddot_Mini", imgReddot_Mini);
    field("pnlMain", pnlMain);
    field("tabNow", tabNow);
    field("tabPrev", tabPrev);
    field("imgReddot_Prev", imgReddot_Prev);
    field("scrollArea", scrollArea);
    field("myItem", myItem);
    field("lblPlzLogin", lblPlzLogin);
    field("pnlLoading", pnlLoading);
    field("pnlEmpty", pnlEmpty);
}

void LeaderboardPopup::Init() {
    BindTabs({boards.tabStage, boards.tabStageWeek, boards.tabMini, tabNow, tabPrev});
    btnClose->onClick.Add(this, &UIElement::Close);
    btnHelp->onClick.Add(this, [] { UIManager::Instance().Open<LeaderboardHelpPopup>(); });
    OnRefresh();
}

void LeaderboardPopup::OnClose() { UIManager::Instance().Refresh(); }

// Picks the board by the tabs at the moment of the call, so after a wait this can be another board
// than the one the caller fetched.
const LeaderBoardInfo& LeaderboardPopup::leaderboardInfo() const {
    const NetworkManager& network = NetworkManager::Instance();
    return (isPrev() ? network.leaderBoardInfoPreList : network.leaderBoardInfoList).at(lbIndex());
}

Routine LeaderboardPopup::Refresh_Thread() {
    const bool isLogin = NetworkManager::Instance().isLogin;
    // Dots stay dark until the fetch has ended, as they rest on what it brings.
    ShowRedDots(false);
    pnlMain->SetActive(isLogin);
    lblPlzLogin->SetActive(!isLogin);
    pnlLoading->SetActive(isLogin);
    pnlEmpty->SetActive(false);
    if (!isLogin) co_return AskForLogin();

    co_await FetchBoard();
    pnlLoading->SetActive(false);
    // The tab is read again after the wait, so a player who has moved back to the current season
    // is not paid here.
    if (isPrev()) PaySeasonReward();
    ShowRedDots(true);
    ShowRows();
}

void LeaderboardPopup::AskForLogin() {
    UIManager& windows = UIManager::Instance();
    // Each refresh of a logged-out player comes here, so an open login window is kept instead of
    // stacking another.
    if (windows.GetOpened<LoginPopup>()) return;
    // This window can be gone when the login ends, hence the Ref that is tested before use.
    const auto refresh = [self = Ref(this)] {
        if (self) self->OnRefresh();
    };
    windows.Open<LoginPopup>()->SetCallback(refresh, [] { UIManager::Instance().Close<LeaderboardPopup>(); });
}

Future<int> LeaderboardPopup::FetchBoard() const {
    NetworkManager& network = NetworkManager::Instance();
    return isPrev() ? network.Leaderboard_PreRange(lbIndex(), 1, kPreviousRows, false)
                    : network.Leaderboard_Range(lbIndex(), 1, kCurrentRows, false, true);
}

void LeaderboardPopup::PaySeasonReward() {
    GameManager& game = GameManager::Instance();
    const std::optional<Reward> reward = game.userInfo().RunLeaderboardReward(lbIndex(), false);
    if (!reward) return;
    game.Save();
    // This refresh can lead back into this method. The chain ends when RunLeaderboardReward
    // returns nothing.
    OnRefresh();

    // A reward without goods differs from no reward: it was due and is now settled, so the player
    // is told.
    if (reward->goods.GetValueDic().empty()) return PopupUtil::Notify(GString::Get("UI_Ranking_NoReward"));
    if (const auto lobby = UIManager::Instance().GetOpened<MainLobbyUI>()) lobby->OnRefresh();
    GachaResultPopup::ShowReward(*reward);
}

void LeaderboardPopup::ShowRedDots(bool isKnown) {
    imgReddot_Stage->SetActive(isKnown && IsRewardDue(LeaderBoard::kTotalStars));
    imgReddot_StageWeek->SetActive(isKnown && IsRewardDue(LeaderBoard::kWeekStars));
    imgReddot_Mini->SetActive(isKnown && IsRewardDue(LeaderBoard::kMiniGame));
    // The other dots each belong to a fixed board; this one follows the chosen board.
    imgReddot_Prev->SetActive(isKnown && IsRewardDue(lbIndex()));
}

void LeaderboardPopup::ShowRows() {
    const LeaderBoardInfo& board = leaderboardInfo();
    scrollArea->SetScrollItemIndexCount(0, static_cast<int>(board.userInfoList.size()));
    scrollArea->SetActive(0, true, true);
    pnlEmpty->SetActive(board.userInfoList.empty());
    myItem->SetLeaderboardUserInfo(*board.myUserInfo, isStarIcon(),
                                   [] { UIManager::Instance().Open<NickNamePopup>(); });
}
