/*
 * Shows the description and the rewards of one score board at a time. The tabs decide the board,
 * and a switch leads to OnRefresh, which refills a fixed set of rows and hides those left over.
 */
#include "lobby/competition/leaderboard_help_popup.h"

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"

REGISTER_COMPONENT(LeaderboardHelpItem);
REGISTER_COMPONENT(LeaderboardHelpPopup);

namespace {

const char* DescriptionKey(int board) {
    switch (board) {
        case LeaderBoard::kWeekStars: return "UI_Ranking_StageWeek_Desc";
        case LeaderBoard::kMiniGame: return "UI_Ranking_Mini_Desc";
        // The total stars board has no case of its own and lands here, as would any other number.
        default: return "UI_Ranking_Stage_Desc";
    }
}

std::string RanksText(const RankingRewardData& reward) {
    // A lower bound of 0 or less marks the participation reward, which has no rank to print.
    // Otherwise 1 to 1 reads "1" and 4 to 10 reads "4~10".
    if (reward.RankRangeMin <= 0) return GString::Get("UI_Ranking_ParticipationReward");
    const bool isOneRank = reward.RankRangeMin == reward.RankRangeMax;
    return FormatText(isOneRank ? "{0}" : "{0}~{1}", reward.RankRangeMin, reward.RankRangeMax);
}

}  // namespace

void LeaderboardHelpItem::Fields(FieldVisitor& field) {
    field("lblRank", lblRank);
    field("lblReward", lblReward);
}

void LeaderboardHelpItem::SetData(const std::string& rank, const std::string& reward) {
    lblRank->SetText(rank);
    lblReward->SetText(reward);
}

void LeaderboardHelpPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("lblDesc", lblDesc);
    boards.Fields(field);
    field("itemList", itemList);
}

void LeaderboardHelpPopup::Init() {
    btnClose->onClick.Add(this, &UIElement::Close);
    for (Toggle* tab : {boards.tabStage, boards.tabStageWeek, boards.tabMini}) {
        tab->onChange.Add(this, [this](bool isOn) {
            // A switch changes two toggles, and only the one that goes on needs to refill the
            // table.
            if (isOn) OnRefresh();
        });
    }
    OnRefresh();
}

void LeaderboardHelpPopup::OnRefresh() {
    // A refresh while the same board is on show ends here, so the rows are rebuilt only when the
    // board changes.
    if (boards.lbIndex() == lbIndex) return;
    lbIndex = boards.lbIndex();
    lblDesc->SetText(GString::Get(DescriptionKey(lbIndex)));

    const auto& rewards = DataManager::Instance().GetRankingRewardDataList(lbIndex);
    for (size_t i = 0; i < itemList.size(); ++i) {
        // The board may have fewer rewards than there are rows, so this also guards the access to
        // rewards[i] below.
        const bool isUsed = i < rewards.size();
        itemList[i]->Owner().SetActive(isUsed);
        if (isUsed) itemList[i]->SetData(RanksText(*rewards[i]), std::to_string(rewards[i]->RewardValue));
    }
}
