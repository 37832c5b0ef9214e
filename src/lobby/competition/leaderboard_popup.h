// Shows the top of the three score boards, for this season or the last one, with the player's own row. Looking at the
// last season is what pays its reward. A player who is logged out is asked to log in first.
#pragma once

#include "lobby/competition/board_tabs.h"
#include "ui/windows/tabbed_window.h"

class LeaderboardItem;
class ScrollArea;

class LeaderboardPopup final : public TabbedWindow {
public:
    std::string path() const override { return "OutGame/Popup/LeaderboardPopup/LeaderboardPopup"; }
    void Init() override;
    void OnClose() override;
    void OnRefresh() override { StartRoutine(Refresh_Thread()); }
    void Fields(FieldVisitor& field) override;

    int lbIndex() const { return boards.lbIndex(); }
    bool isPrev() const { return tabPrev->IsOn(); }
    bool isStarIcon() const { return lbIndex() != LeaderBoard::kMiniGame; }
    const LeaderBoardInfo& leaderboardInfo() const;

    // Several may overlap. Each ends by showing the tabs that are chosen by then.
    Routine Refresh_Thread();

private:
    void AskForLogin();
    Future<int> FetchBoard() const;
    void PaySeasonReward();
    void ShowRedDots(bool isKnown);
    void ShowRows();

    Ref<Button> btnHelp, btnClose;
    BoardTabs boards;
    Ref<Toggle> tabNow, tabPrev;
    Ref<Object> imgReddot_Stage, imgReddot_StageWeek, imgReddot_Mini, imgReddot_Prev;
    Ref<Object> pnlMain, lblPlzLogin, pnlLoading, pnlEmpty;
    Ref<ScrollArea> scrollArea;
    Ref<LeaderboardItem> myItem;
};
