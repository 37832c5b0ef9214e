/*
 * Offers the two refills of one stamina pool and shows whether each can be had now. Refresh puts
 * the question to the profile's purchase methods as a trial, and the results choose the panels
 * that mark a refill as unavailable. The buttons call the same methods for real and then redraw.
 * teamCount names the pool in all of these calls.
 */
#include "ladder/pvp/stamina/pvp_stamina_popup.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "ladder/pvp/ladder.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpStaminaPopup);

namespace {

UserInfo& Profile() { return GameManager::Instance().userInfo(); }
DateTime Now() { return GameManager::Instance().Now(); }
// The counts shown follow the UTC day, so that the refills come back at midnight UTC; the buttons spend by the
// game clock.
DateTime UtcNow() { return Service<WallClock>().UtcNow(); }

}  // namespace

// teamCount still has its default or an earlier value when Open returns, so the Refresh must
// follow the assignment to draw the right pool.
void PvpStaminaPopup::Show(int teamCount) {
    PvpStaminaPopup& popup = *UIManager::Instance().Open<PvpStaminaPopup>();
    popup.teamCount = teamCount;
    popup.Refresh();
}

void PvpStaminaPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("lblGem", lblGem);
    field("lblStamina", lblStamina);
    field("btnStaminaAd", btnStaminaAd);
    field("btnStaminaGem", btnStaminaGem);
    field("lblStaminaAd1", lblStaminaAd1);
    field("lblStaminaAd2", lblStaminaAd2);
    field("lblStaminaGem", lblStaminaGem);
    field("pnlDisableAdMax", pnlDisableAdMax);
    field("pnlDisableAd", pnlDisableAd);
    field("pnlDisableGemMax", pnlDisableGemMax);
    field("imgStamina1List", imgStamina1List);
    field("imgStamina3List", imgStamina3List);
}

void PvpStaminaPopup::Init() {
    btnClose->onClick.Add(this, &UIElement::Close);
    btnStaminaAd->onClick.Add(this, &PvpStaminaPopup::BuyWithAdvert);
    btnStaminaGem->onClick.Add(this, &PvpStaminaPopup::BuyWithGems);
}

// Has the rest of the UI redrawn, since stamina or gems may have changed while this window was
// open.
void PvpStaminaPopup::OnClose() { UIManager::Instance().Refresh(); }

void PvpStaminaPopup::OnFrame() {
    if (refreshTime.IsDue()) Refresh();
}

void PvpStaminaPopup::Refresh() {
    for (Object* icon : imgStamina1List) icon->SetActive(teamCount == Ladder::kOneTeam);
    for (Object* icon : imgStamina3List) icon->SetActive(teamCount == Ladder::kThreeTeams);
    lblGem->SetText(FormatNumber(Profile().GetGem(), "N0"));
    lblStamina->SetText(std::to_string(Profile().GetStamina(teamCount, UtcNow())));

    // The last argument, true, makes this a trial. Refresh runs on each tick, so a real purchase
    // here would spend again and again.
    const StaminaPurchase byAdvert = Profile().BuyStamina_Ads(teamCount, UtcNow(), true);
    const StaminaPurchase byGems = Profile().BuyStamina_Gem(teamCount, UtcNow(), true);
    pnlDisableAdMax->SetActive(byAdvert == StaminaPurchase::PoolFull);
    pnlDisableAd->SetActive(byAdvert == StaminaPurchase::NoRefillLeft);
    // Gems have a panel for a full pool only; other refusals show up when the button is tapped.
    pnlDisableGemMax->SetActive(byGems == StaminaPurchase::PoolFull);

    const DataManager& data = DataManager::Instance();
    const std::string refills = FormatText("{0}/{1}", Profile().GetStaminaAdsCount(teamCount, UtcNow()),
                                           data.GetMetaPvpStaminaAdsCount(teamCount));
    lblStaminaAd1->SetText(refills);
    lblStaminaAd2->SetText(refills);
    lblStaminaGem->SetText(std::to_string(data.GetMetaPvpStaminaGemPrice(teamCount)));
}

void PvpStaminaPopup::BuyWithAdvert() {
    Profile().BuyStamina_Ads(teamCount, Now(), false);
    Refresh();
}

void PvpStaminaPopup::BuyWithGems() {
    const bool isBought = Profile().BuyStamina_Gem(teamCount, Now(), false) == StaminaPurchase::Ok;
    // Comes before the result is looked at, so the windows are redrawn after a refusal too.
    UIManager::Instance().Refresh();
    // A result other than Ok leads to the shop's gem tab and skips the save and the notice below.
    if (!isBought) return ShopPopup::Show(ShopPopup::kGemTab);
    GameManager::Instance().Save();
    // One point, with teamCount in the key to say which pool it went to.
    MoneyInfoPopup::Show(MoneyInfo({eMoneyType::STAMINA, teamCount}, 1));
}
