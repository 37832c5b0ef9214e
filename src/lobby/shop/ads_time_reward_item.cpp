/*
 * Draws one reward slot from a state that the caller works out. SetData binds the action and the
 * text when they are needed and then goes on to Refresh_Time, which sets what changes with time.
 */
#include "lobby/shop/ads_time_reward_item.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(AdsTimeRewardItem);

void AdsTimeRewardItem::Fields(FieldVisitor& field) {
    field("lblDesc", lblDesc);
    field("lblRemainTime", lblRemainTime);
    field("btnGetReward", btnGetReward);
    field("Disable", Disable);
    field("pnlGet", pnlGet);
    field("imgAd", imgAd);
}

void AdsTimeRewardItem::SetData(const std::string& description, Callback onGetReward, const State& state) {
    // A callback that comes with an unchanged description is dropped, so the action must stay the
    // same while the text does. The second test binds the first action even if the description is
    // empty.
    if (description != descStr || !getRewardAction) {
        descStr = description;
        getRewardAction = std::move(onGetReward);
        btnGetReward->onClick.Set(this, getRewardAction);
        lblDesc->SetText(descStr);
    }
    Refresh_Time(state);
}

void AdsTimeRewardItem::Refresh_Time(const State& state) {
    const bool isReady = state.isAdsTimeReward;
    Disable->SetActive(!state.isRewardInteractable);
    btnGetReward->SetInteractable(state.isRewardInteractable);
    btnGetReward->Owner().SetActive(isReady);
    imgAd->SetActive(true);
    lblRemainTime->Owner().Parent()->SetActive(!isReady);
    lblRemainTime->SetText(state.timeStr);
    pnlGet->SetActive(!isReady || !state.isRewardInteractable);
}
