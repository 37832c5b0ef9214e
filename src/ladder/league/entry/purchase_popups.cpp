/*
 * Sells one league entry at a time for gems. `Offer` sets the type, price and buttons; `Buy` takes
 * the gems and leaves it to the derived popup's `GrantOne` to add the goods and name them for the
 * closing message. `OnRefresh` rewrites the figures from the profile, both on opening and after a
 * purchase.
 */
#include "ladder/league/entry/purchase_popups.h"

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "ladder/league/league_rules.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/main/league_energy.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchEnergyPopup);
REGISTER_COMPONENT(UserMatchTicketPopup);

namespace {
UserInfo& Profile() { return GameManager::Instance().userInfo(); }
}  // namespace

void EntryPurchasePopup::Fields(FieldVisitor& field) {
    field("_lblGem", _lblGem);
    field("_lblPrice", _lblPrice);
    field("_btnBuy", _btnBuy);
    field("btnClose", btnClose);
}

void EntryPurchasePopup::Offer(int type) {
    _type = type;
    price = League::Row(type).Price;
    _lblPrice->SetText(FormatNumber(price, "N0"));
    _btnBuy->onClick.Set(this, &EntryPurchasePopup::Buy);
    btnClose->onClick.Set(this, &EntryPurchasePopup::Close);
    // Comes last: the derived versions read `price` through `CanAfford`, or `_type`.
    OnRefresh();
}

void EntryPurchasePopup::OnRefresh() { _lblGem->SetText(FormatNumber(Profile().GetGem(), "N0")); }

bool EntryPurchasePopup::CanAfford() const { return Profile().GetGem() >= price; }

void EntryPurchasePopup::Buy() {
    // Without enough gems nothing is taken, and the shop opens at its gem tab instead.
    if (!CanAfford()) return ShopPopup::Show(ShopPopup::kGemTab);
    Profile().AddGem(-price, false);
    const eMoneyType goods = GrantOne();
    // Saved only after both the payment and the grant, so that one save holds the two together.
    // The windows are refreshed after that, to show the new amounts.
    GameManager::Instance().Save();
    UIManager::Instance().Refresh();
    MoneyInfoPopup::Show(MoneyInfo(goods, 1));
}

void UserMatchEnergyPopup::Show() { UIManager::Instance().Open<UserMatchEnergyPopup>(); }

void UserMatchEnergyPopup::Fields(FieldVisitor& field) {
    EntryPurchasePopup::Fields(field);
    field("_lblEnergy", _lblEnergy);
    field("_objDisbale", _objDisbale);
}

void UserMatchEnergyPopup::Init() { Offer(League::kEnergyType); }

void UserMatchEnergyPopup::OnRefresh() {
    EntryPurchasePopup::OnRefresh();
    const int energy = Profile().userMatch3vs3Energy;
    _lblEnergy->SetText(FormatText("{0}/{1}", energy, kMaxLeagueEnergy));
    // At the maximum the buy button gives way to `_objDisbale`. Below it the button stays in view,
    // but can be used only with enough gems.
    _btnBuy->Owner().SetActive(energy < kMaxLeagueEnergy);
    _objDisbale->SetActive(energy >= kMaxLeagueEnergy);
    _btnBuy->SetInteractable(CanAfford());
}

eMoneyType UserMatchEnergyPopup::GrantOne() {
    // Does not check the maximum itself; it relies on `OnRefresh` having hidden the button there.
    ++Profile().userMatch3vs3Energy;
    return eMoneyType::USERMATCH_ENERGY;
}

// The type is known only to the caller, so the offer is made in `Setup` after opening, where the
// energy popup makes its own in `Init`.
void UserMatchTicketPopup::Show(int type) { UIManager::Instance().Open<UserMatchTicketPopup>()->Setup(type); }

void UserMatchTicketPopup::Fields(FieldVisitor& field) {
    EntryPurchasePopup::Fields(field);
    ticketImages.ListIn(field);
    field("_imgTicket5vs5Mini", miniImages.of5);
    field("_imgTicket7vs7Mini", miniImages.of7);
    field("_imgTicket9vs9Mini", miniImages.of9);
    field("_lblTicket", _lblTicket);
}

void UserMatchTicketPopup::Setup(int type) {
    ticketImages.Show(type);
    miniImages.Show(type);
    Offer(type);
}

void UserMatchTicketPopup::OnRefresh() {
    EntryPurchasePopup::OnRefresh();
    _lblTicket->SetText(std::to_string(League::TicketCount(_type)));
}

eMoneyType UserMatchTicketPopup::GrantOne() {
    // `Tickets` gives a pointer to the counter, so the increment changes the stored count
    // directly.
    if (int* tickets = League::Tickets(_type)) ++*tickets;
    return League::TicketGoods(_type);
}
