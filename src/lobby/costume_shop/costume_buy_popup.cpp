/*
 * Shows a costume's price, the player's balances and the advert offer, and leaves the purchase to
 * the action passed to SetData. Init only binds the buttons, so SetData has to follow it to choose
 * the costume and fill the window. From then on OnStep keeps the advert countdown moving. Conclude
 * is static and works without this window being open.
 */
#include "lobby/costume_shop/costume_buy_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/costume_rows.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/goods/money_info_item.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/shop/shop_popup.h"
#include "profile/device_countdown.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(CostumeBuyPopup);

namespace {

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

const CostumeData& CostumeAt(int idx) { return DataManagerQD::GetTable<CostumeData>().At(idx); }

}  // namespace

void CostumeBuyPopup::Conclude(int costumeIdx) {
    const std::string name = GString::Get(CostumeAt(costumeIdx).Name);
    PopupUtil::CreateToastPopup(FormatText(GString::Get("UI_CostumeItem_PaymentSuccess"), name),
                                PopupUtil::kToastSeconds, true);
    SoundManager::Instance().PlaySFX("payment_0");
    GameManager::Instance().Save();
    if (const auto lobby = UIManager::Instance().GetOpened<MainLobbyUI>()) lobby->isBuyCostume = true;
}

void CostumeBuyPopup::Fields(FieldVisitor& field) {
    field("moneyInfoItem", moneyInfoItem);
    field("lblDesc", lblDesc);
    field("lblPrice", lblPrice);
    field("lblGem", lblGem);
    field("lblGold", lblGold);
    field("lblCostumeAdTimer", lblCostumeAdTimer);
    field("imgPriceGem", imgPriceGem);
    field("imgPriceGold", imgPriceGold);
    field("costumeAdTimerOff", costumeAdTimerOff);
    field("btnClose", btnClose);
    field("btnBuy", btnBuy);
    field("btnGem", btnGem);
    field("btnGold", btnGold);
    field("btnAd", btnAd);
}

void CostumeBuyPopup::Init() {
    btnClose->onClick.Add(this, &CostumeBuyPopup::Close);
    btnBuy->onClick.Add(this, &CostumeBuyPopup::Buy);
    btnGem->onClick.Add(this, [this] { LeaveForShop(ShopPopup::kGemTab); });
    btnGold->onClick.Add(this, [this] { LeaveForShop(ShopPopup::kGoldTab); });
    // The index is read at the click, so the advert is for the costume set last.
    btnAd->onClick.Add(this, [this] { GameManager::Instance().ShowRewardAd(eAdsRewardType::COSTUME, costumeIdx); });
}

void CostumeBuyPopup::SetData(int costume, Callback onBuy) {
    costumeIdx = costume;
    buyAction = std::move(onBuy);
    OnRefresh();
}

void CostumeBuyPopup::OnRefresh() {
    const CostumeData& costume = CostumeAt(costumeIdx);
    lblDesc->SetText(GString::Get(costume.Name));
    lblPrice->SetText(FormatNumber(costume.BuyMoneyValue, "N0"));
    imgPriceGem->SetActive(costume.BuyMoneyType == eMoneyType::GEM);
    imgPriceGold->SetActive(costume.BuyMoneyType == eMoneyType::GOLD);
    lblGem->SetText(FormatNumber(Profile().GetGem(), "N0"));
    lblGold->SetText(FormatNumber(Profile().GetGold(), "N0"));
    moneyInfoItem->SetData({eMoneyType::COSTUME, costumeIdx, 1}, false);

    // With no date yet the wait starts now, so the first advert also comes after a full wait. This
    // must precede Refresh_Advert, which reads the date.
    if (Profile().lastCostumeAdDate.empty()) Profile().lastCostumeAdDate = DeviceDateText();
    Refresh_Advert();
}

void CostumeBuyPopup::OnStep() {
    // Covers a date that is emptied while the window is open, and unlike OnRefresh saves the new
    // start.
    if (Profile().lastCostumeAdDate.empty()) {
        Profile().lastCostumeAdDate = DeviceDateText();
        GameManager::Instance().Save();
    }
    // Refresh_Advert hides the timer at zero, which also ends this updating until the next
    // OnRefresh.
    if (costumeAdTimerOff->Active()) Refresh_Advert();
}

// Shows either the button or the timer: at 90 seconds left the timer, at 0 the button. A negative
// value would hide both.
void CostumeBuyPopup::Refresh_Advert() {
    const int secondsLeft = SecondsLeft(Profile().lastCostumeAdDate, kAdvertSeconds);
    btnAd->Owner().SetActive(secondsLeft == 0);
    costumeAdTimerOff->SetActive(secondsLeft > 0);
    lblCostumeAdTimer->SetText(CountdownText(secondsLeft));
}

// The window closes whatever the action did, as its outcome is not looked at here.
void CostumeBuyPopup::Buy() {
    RunIfSet(buyAction);
    Close();
}

void CostumeBuyPopup::LeaveForShop(int tabIndex) {
    ShopPopup::Show(tabIndex);
    Close();
}
