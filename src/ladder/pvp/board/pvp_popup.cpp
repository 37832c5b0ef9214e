/*
 * Runs the ladder window around one chain of requests, `Refresh_Thread`. It fetches the next page
 * of the board if one is due, uploads the player's snapshot if the board's copy differs, then
 * draws opponents for the player's rank. Opening the window, closing the team editor and scrolling
 * to the end of the list each start it, and a flag keeps two from running at once. The number of
 * cached rows tells which ranks come next, and the list's own count tells what is already on show.
 */
#include "ladder/pvp/board/pvp_popup.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/league/series/user_matching_popup.h"
#include "ladder/pvp/board/pvp_items.h"
#include "ladder/pvp/ladder.h"
#include "ladder/pvp/rewards/pvp_reward_info_popup.h"
#include "ladder/pvp/stamina/pvp_stamina_panel.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "ui/list/scroll_area.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpPopup);

namespace {

constexpr int kPageRows = 20;
constexpr float kPageSeconds = 1;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }
int CachedRows() { return static_cast<int>(Ladder::Board().userInfoList.size()); }
int OwnRank() { return Ladder::Board().myUserInfo->rank; }

// Nobody stands above the champion, who meets the nearest pursuers instead.
std::vector<int> DrawOpponentRanks() {
    if (OwnRank() == 1 && Profile().GetPvpInfo()) return {2, 3, 4, 5};
    return DataManager::Instance().GetPvpMatchRange(OwnRank(), Ladder::TeamCount());
}

}  // namespace

void PvpPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("pvpStaminaPanel", pvpStaminaPanel);
    field("rankArea", rankArea);
    field("myItem", myItem);
    field("imgLoading_Left", imgLoading_Left);
    field("imgLoading_Right", imgLoading_Right);
    field("PvpCongratulations", PvpCongratulations);
    field("btnRewardInfo", btnRewardInfo);
    field("objMissionRedDot", objMissionRedDot);
    field("pvpChooseItems", pvpChooseItems);
    field("LblTitle", LblTitle);
    field("btnTeamEdit", btnTeamEdit);
    field("nullTeam", nullTeam);
}

void PvpPopup::Init() {
    // Read once and kept, because `BackkeyAction` clears the game type while the window may still
    // be on screen.
    teamCount = Ladder::TeamCount();
    LblTitle->SetText(GString::Get(Ladder::HasThreeTeams() ? "UI_Pvp3" : "UI_Pvp"));
    pvpStaminaPanel->teamCount = teamCount;

    btnClose->onClick.Add(this, &PvpPopup::BackkeyAction);
    btnRewardInfo->onClick.Add(this, [] { UIManager::Instance().Open<PvpRewardInfoPopup>(); });
    btnTeamEdit->onClick.Add(this, &PvpPopup::EditTeams);
    btnTeamEdit->Owner().SetActive(Ladder::HasThreeTeams());
    // Comes last, since the chain that it starts reads `teamCount`.
    OnRefresh();
}

void PvpPopup::OnOpen() {
    // A reference into the profile, so the exchange below marks the right ladder as entered. The
    // old value limits the save to the first visit.
    bool& isEntered = teamCount == Ladder::kThreeTeams ? Profile().isPvp3Enter : Profile().isPvpEnter;
    if (!std::exchange(isEntered, true)) GameManager::Instance().Save();
}

// The game type changes while the window fades, and with it the board that a chain would go on with.
void PvpPopup::OnClose() {
    StopAllRoutines();
    // Keeps `OnFrame` from starting a new chain after the running one has been stopped.
    SetEnabled(false);
    UIManager::Instance().Refresh();
}

void PvpPopup::OnRefresh() {
    StartRoutine(Refresh_Thread());
    // The covers depend on the profile alone, so they are updated without waiting for the network.
    for (PvpChooseItem* card : pvpChooseItems) card->Refresh();
}

void PvpPopup::BackkeyAction() {
    Close();
    GameManager::Instance().PlayInGameType = eInGameType::Max;
}

void PvpPopup::EditTeams() {
    // This window may be gone when the editor closes, hence the `Ref` that is tested before use.
    UserMatchPopup::Show(Ladder::kThreeTeams, true)->onClose = [self = Ref(this)] {
        if (self) self->OnRefresh();
    };
}

void PvpPopup::OnFrame() {
    // No pages are fetched while the series hub is open.
    if (UIManager::Instance().GetOpened<UserMatchingPopup>()) return;
    if (refreshTime <= 0 && !isRefreshThreading && WantsNextPage()) {
        // Adds to the count instead of resetting it. After idling down to -3.5, fetches can start
        // at -3.5, -2.5, -1.5 and -0.5, and then at 0.5 the next has to wait.
        refreshTime += kPageSeconds;
        StartRoutine(Refresh_Thread());
    }
    // Not held at 0: time spent idle lets the next scroll fetch pages back to back until it has caught up.
    refreshTime -= Time::deltaTime();
}

// Counts the rows that the list has been given, which lags behind `CachedRows` until `ShowRows`
// runs.
int PvpPopup::RowCount() const { return rankArea->itemInfos.front().indexCount; }

bool PvpPopup::WantsNextPage() const { return rankArea->GetScrollValue() >= 1 && CachedRows() < Ladder::kLastRank; }

std::pair<int, int> PvpPopup::GetLeaderboardRange() const {
    // An empty list starts from the top with ranks 1 to 20, wherever the scroll stands.
    if (RowCount() == 0) return {1, kPageRows};
    // A refresh for another reason, such as edited teams, gets no page but still goes through the
    // rest of the chain.
    if (!WantsNextPage()) return {-1, -1};
    // Takes the cached rows to be the ranks from 1 without gaps: 20 rows lead to ranks 21 to 40.
    return {CachedRows() + 1, CachedRows() + kPageRows};
}

Routine PvpPopup::Refresh_Thread() {
    if (!NetworkManager::Instance().isLogin || isRefreshThreading) co_return;
    // An error ends the chain with the flag still set, so no refresh starts again until the window is reopened.
    isRefreshThreading = true;
    // Hidden until the requests are through, because the player may have lost first place since
    // the last refresh.
    PvpCongratulations->SetActive(false);
    co_await RefreshBoard();
    // Must follow the board, as the opponents are drawn from the player's rank in that cache.
    co_await RefreshOpponents();
    PvpCongratulations->SetActive(OwnRank() == 1);
    ShowMissionDot();
    isRefreshThreading = false;
}

Routine PvpPopup::RefreshBoard() {
    NetworkManager& network = NetworkManager::Instance();
    imgLoading_Left->SetActive(true);
    const auto [start, end] = GetLeaderboardRange();
    if (start >= 1) co_await network.Leaderboard_Range(Ladder::lbIndex(), start, end, false, false);

    const std::optional<PvpInfo> own = Profile().GetPvpInfo();
    // Comparing the serialized forms saves an upload when nothing has changed. A player without a
    // snapshot uploads nothing.
    if (own && own->Serialize() != Ladder::Board().myUserInfo->GetPvpInfo_Str(teamCount)) {
        co_await network.Leaderboard_Save_UserData(Ladder::lbIndex(), own->Serialize());
    }
    if (Ladder::HasThreeTeams()) nullTeam->SetActive(!Profile().GetPvpInfo());
    imgLoading_Left->SetActive(false);
    ShowOwnRow();
    ShowRows();
}

Routine PvpPopup::RefreshOpponents() {
    imgLoading_Right->SetActive(true);
    co_await NetworkManager::Instance().Leaderboard_Choose(Ladder::lbIndex(), DrawOpponentRanks(), false);
    imgLoading_Right->SetActive(false);
    ShowCards();
}

void PvpPopup::ShowOwnRow() {
    std::optional<PvpInfo> own = Profile().GetPvpInfo();
    if (!own) return;
    // A rank of 0 on the board is not copied, so the snapshot keeps the rank that it came with.
    if (OwnRank() != 0) own->rank = OwnRank();
    myItem->Owner().SetActive(true);
    myItem->SetPvpinfo(std::move(*own));
}

void PvpPopup::ShowRows() {
    // Taken before the new count is set, as the test for the first fill below needs the old one.
    const int shown = RowCount();
    if (shown == CachedRows()) return;
    rankArea->SetScrollItemIndexCount(0, CachedRows());
    if (shown <= 0) rankArea->SetActive(0, true, true);
}

void PvpPopup::ShowCards() {
    const auto& opponents = NetworkManager::Instance().leaderBoardInfoChooseList[Ladder::lbIndex()].userInfoList;
    for (int i = 0; i < std::ssize(pvpChooseItems); ++i) {
        PvpChooseItem& card = *pvpChooseItems[i];
        const bool hasOpponent = i < std::ssize(opponents);
        // Cards left over when fewer opponents came back are hidden.
        card.Owner().SetActive(hasOpponent);
        if (hasOpponent) card.SetPvpinfo(i, opponents[i]->GetPvpInfo(teamCount));
        card.Refresh();
    }
}

void PvpPopup::ShowMissionDot() {
    bool areAllClaimed = true;
    for (const int type : {Ladder::kPlayMission, Ladder::kWinMission}) {
        // Brought up to date before its claim is read. The loop has no early exit, so both
        // missions are refreshed even if the first is unclaimed.
        Profile().Refresh_PvpMission(type, teamCount);
        areAllClaimed &= Profile().GetPvpMissionClaimsDic(teamCount)[type];
    }
    objMissionRedDot->SetActive(!areAllClaimed);
}
