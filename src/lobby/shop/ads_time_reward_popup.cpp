/*
 * Polls the player's profile about once a second and passes each slot's state to its item. One
 * profile call serves both as question and as action, told apart by its last argument: true while
 * drawing, false when the player presses the button. Closing the window saves the game.
 */
#include "lobby/shop/ads_time_reward_popup.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/odds/costume_rate_popup.h"
#include "lobby/odds/gacha_rate_popup.h"
#include "lobby/shop/ads_time_reward_item.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(AdsTimeRewardPopup);

namespace {

constexpr float kRefreshSeconds = 1;

void WatchAdvert(int slot) {
    GameManager& game = GameManager::Instance();
    game.userInfo().RunAdsTimeReward_Ads(slot, game.Now(), false);
}

}  // namespace

void AdsTimeRewardPopup::Fields(FieldVisitor& field) {
    field("itemList", itemList);
    field("btnClose", btnClose);
    field("btnTicket1", btnTicket1);
    field("btnTicket2", btnTicket2);
    field("btnCostumeInfo", btnCostumeInfo);
}

void AdsTimeRewardPopup::Init() {
    btnClose->onClick.Add(this, &AdsTimeRewardPopup::Close);
    btnTicket1->onClick.Add(this, [] { GachaRatePopup::Show(eGachaType::NORMAL); });
    btnTicket2->onClick.Add(this, [] { GachaRatePopup::Show(eGachaType::SPECIAL); });
    btnCostumeInfo->onClick.Add(this, [] { UIManager::Instance().Open<CostumeRatePopup>(); });
    OnRefresh();
}

void AdsTimeRewardPopup::OnFrame() {
    refreshTimer += Time::deltaTime();
    if (refreshTimer <= kRefreshSeconds) return;
    // Subtracting keeps the overshoot, so the pace holds on average: a timer at 1.02 goes on from
    // 0.02. After a long frame, the next frames each refresh until it has caught up.
    refreshTimer -= kRefreshSeconds;
    OnRefresh();
}

void AdsTimeRewardPopup::OnRefresh() {
    for (int slot = 0; slot < std::ssize(itemList); ++slot) RefreshSlot(slot);
}

void AdsTimeRewardPopup::RefreshSlot(int slot) {
    UserInfo& profile = GameManager::Instance().userInfo();
    const DateTime now = GameManager::Instance().Now();
    // The slot number indexes both the window's items and this table, so the table needs an entry
    // for each item.
    const MoneyEntry reward = DataManager::Instance().meta_adsTimeRewardInfo.at(slot).GetValue();

    AdsTimeRewardItem::State state{.isAdsTimeReward = profile.RunAdsTimeReward_Ads(slot, now, true)};
    // Stays empty while the slot is ready, when the item hides the countdown.
    if (!state.isAdsTimeReward) state.timeStr = profile.RemainAdsTimeReward(slot, now).ToString("hh':'mm':'ss");

    std::string description = FormatNumber(reward.count, "N0");
    // A costume ticket shows how much of its part's collection is owned instead of an amount. With
    // 12 of 12 owned it reads "12 / 12" and the slot is turned off.
    if (reward.type == eMoneyType::CUSTUME_TICKET) {
        const auto part = static_cast<eCostumeMainPartsType>(reward.sub);
        const size_t total = DataManager::Instance().GetCostumeDataList_MainPart(part).size();
        const size_t owned = profile.GetCostumeOwnedList(part, true).size();
        description = FormatText("{0} / {1}", owned, total);
        state.isRewardInteractable = owned < total;
    }
    // The callback outlives this call, so it holds the slot number by value.
    itemList[slot]->SetData(
        description, [slot] { WatchAdvert(slot); }, state);
}

void AdsTimeRewardPopup::OnClose() { GameManager::Instance().Save(); }
