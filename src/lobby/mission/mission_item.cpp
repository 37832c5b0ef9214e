/*
 * Draws one mission row and passes its button press on to an action that the window supplies. The
 * click handler is bound once and reads the stored action at the moment of the press, so a new
 * action needs no new binding.
 */
#include "lobby/mission/mission_item.h"

#include "data/gstring.h"
#include "data/tables/reward_rows.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(MissionItem);

void MissionItem::Fields(FieldVisitor& field) {
    field("lblDesc", lblDesc);
    field("lblReward", lblReward);
    field("imgGold", imgGold);
    field("imgGem", imgGem);
    field("imgProcessing", imgProcessing);
    field("pnlComplate", pnlComplate);
    field("btnGetReward", btnGetReward);
}

void MissionItem::OnCreate() {
    btnGetReward->onClick.Set(this, [this] { RunIfSet(rewardAction); });
}

void MissionItem::SetItem(const MissionData& data, int count, MissionState state, Callback getRewardAction) {
    rewardAction = std::move(getRewardAction);
    Shown now{data.idx, count, state, GString::Get(data.Desc)};
    // A fresh row holds idx -1, so its first call draws as long as no mission uses that idx.
    if (now == shown) return;
    shown = std::move(now);

    imgGold->SetActive(data.RewardType == eMoneyType::GOLD);
    imgGem->SetActive(data.RewardType == eMoneyType::GEM);
    // The goal is argument 0 and the progress argument 1, so 3 of 10 reads " (3/10)".
    lblDesc->SetText(shown.desc + FormatText(" ({1}/{0})", data.MissionCount, count));
    lblReward->SetText(FormatNumber(data.RewardValue, "N0"));
    imgProcessing->SetActive(state == MissionState::InProgress);
    btnGetReward->Owner().SetActive(state == MissionState::Claimable);
    pnlComplate->SetActive(state == MissionState::Claimed);
}
