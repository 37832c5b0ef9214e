// Says what each score board counts and lists its season rewards. Its tabs are independent of the leaderboard window's.
#pragma once

#include <string>
#include <vector>

#include "lobby/competition/board_tabs.h"
#include "ui/windows/ui_element.h"

class LeaderboardHelpItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const std::string& rank, const std::string& reward);

private:
    Ref<Label> lblRank, lblReward;
};

class LeaderboardHelpPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/LeaderboardPopup/LeaderboardHelpPopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnClose;
    Ref<Label> lblDesc;
    BoardTabs boards;
    std::vector<Ref<LeaderboardHelpItem>> itemList;
    int lbIndex = -1;
};
