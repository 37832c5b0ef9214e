// The ladder window. It pages through the board, keeps the player's snapshot on it up to date and offers a few
// opponents from the ranks above. It holds no data of its own: all comes from the leaderboard cache and the profile.
#pragma once

#include <utility>
#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class Label;
class PvpChooseItem;
class PvpItem;
class PvpStaminaPanel;
class ScrollArea;

class PvpPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/PvpPopup/PvpPopup"; }
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void OnRefresh() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    // The first and last rank of the page to fetch next, or (-1, -1) for none.
    std::pair<int, int> GetLeaderboardRange() const;
    // Dropped while an earlier one runs.
    Routine Refresh_Thread();

private:
    void OnFrame() override;
    bool WantsNextPage() const;
    int RowCount() const;
    void EditTeams();

    Routine RefreshBoard();
    Routine RefreshOpponents();
    void ShowOwnRow();
    void ShowRows();
    void ShowCards();
    void ShowMissionDot();

    Ref<Button> btnClose;
    Ref<PvpStaminaPanel> pvpStaminaPanel;
    Ref<ScrollArea> rankArea;
    Ref<PvpItem> myItem;
    Ref<Object> imgLoading_Left, imgLoading_Right;
    Ref<Object> PvpCongratulations;
    Ref<Button> btnRewardInfo;
    Ref<Object> objMissionRedDot;
    std::vector<Ref<PvpChooseItem>> pvpChooseItems;
    Ref<Label> LblTitle;
    Ref<Button> btnTeamEdit;
    Ref<Object> nullTeam;
    float refreshTime = 0;  // until scrolling may fetch another page
    bool isRefreshThreading = false;
    int teamCount = 0;
};
