// The tabs by which the leaderboard window and its reward table choose among the three score boards.
#pragma once

#include "engine/widgets/toggle.h"
#include "online/leader_board_info.h"

struct BoardTabs {
    void Fields(FieldVisitor& field) {
        field("tabStage", tabStage);
        field("tabStageWeek", tabStageWeek);
        field("tabMini", tabMini);
    }

    // The board's number, which is not its tab's position. One tab is always on.
    int lbIndex() const {
        if (tabStage->IsOn()) return LeaderBoard::kTotalStars;
        return tabMini->IsOn() ? LeaderBoard::kMiniGame : LeaderBoard::kWeekStars;
    }

    Ref<Toggle> tabStage, tabStageWeek, tabMini;
};
