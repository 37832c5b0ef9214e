/*
 * Lists the rank rewards of the ladder being played, one cell for each range, beside its two daily
 * missions. OnOpen clones the cells, gives each its table row, sets the mission types and only
 * then calls OnRefresh. Later refreshes redraw the same cells.
 */
#include "ladder/pvp/rewards/pvp_reward_info_popup.h"

#include "data/data_manager_qd.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "ladder/pvp/ladder.h"
#include "ladder/pvp/rewards/pvp_mission.h"

REGISTER_COMPONENT(PvpRewardInfoCell);
REGISTER_COMPONENT(PvpRewardInfoPopup);

void PvpRewardInfoCell::Fields(FieldVisitor& field) {
    field("lblTitle", lblTitle);
    field("lblGem", lblGem);
    field("lblGold", lblGold);
    field("imgBg", imgBg);
    field("corBegin", corBegin);
    field("corEnd", corEnd);
}

void PvpRewardInfoCell::Refresh() {
    // A cell that has not been given its row draws nothing.
    if (!pvpMatchRangeData) return;
    const PvpMatchRangeData& range = *pvpMatchRangeData;
    const bool isOneRank = range.RankRangeMin == range.RankRangeMax;
    // A range from 1 to 1 reads "1", one from 11 to 50 reads "11-50".
    lblTitle->SetText(FormatText(isOneRank ? "{0}" : "{0}-{1}", range.RankRangeMin, range.RankRangeMax));
    lblGem->SetText(std::to_string(range.RewardAmount));
    lblGold->SetText(std::to_string(range.RewardAmount1));

    // With four children the depths are 0, 0.25, 0.5 and 0.75, so the last cell stops short of
    // `corEnd`. The child count must be final by then, which is why OnOpen refreshes after its
    // loop.
    const float depth = static_cast<float>(Owner().SiblingIndex()) / static_cast<float>(Owner().Parent()->ChildCount());
    imgBg->color = Mix(corBegin, corEnd, depth);
}

void PvpRewardInfoPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("content", content);
    field("pvpMissionWin", pvpMissionWin);
    field("pvpMissionPlay", pvpMissionPlay);
    field("pPvpRewardInfoCellPrefab", pPvpRewardInfoCellPrefab);
}

void PvpRewardInfoPopup::Init() { btnClose->onClick.Add(this, &UIElement::Close); }

void PvpRewardInfoPopup::OnOpen() {
    for (const PvpMatchRangeData& range : DataManagerQD::GetTable<PvpMatchRangeData>()) {
        // Leaves out the other ladder's rows and the row for unranked players.
        if (range.TeamCount != Ladder::TeamCount() || range.RankRangeMin == Ladder::kUnranked) continue;
        cells.push_back(pPvpRewardInfoCellPrefab->Clone(content)->Get<PvpRewardInfoCell>());
        // The cell keeps a pointer into the table, so the loop variable has to be a reference and
        // the row must outlive the cell.
        cells.back()->pvpMatchRangeData = &range;
    }
    // Set before OnRefresh, since both missions start with type 0, the play mission.
    pvpMissionWin->type = Ladder::kWinMission;
    pvpMissionPlay->type = Ladder::kPlayMission;
    OnRefresh();
}

void PvpRewardInfoPopup::OnRefresh() {
    for (PvpRewardInfoCell* cell : cells) cell->Refresh();
    pvpMissionWin->Refresh();
    pvpMissionPlay->Refresh();
}
