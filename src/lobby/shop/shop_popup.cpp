/*
 * Fills the shop from the profile and the table of packs, and carries out purchases. Init collects
 * the gold tiles, and each refresh with the gold tab on hands them their offers. A press on a tile
 * leads to Buy, whose refresh then turns off the packs that have become too dear.
 */
#include "lobby/shop/shop_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/toggle.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/shop/shop_items.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(ShopPopup);

void ShopPopup::Show(int tabIndex) { UIManager::Instance().Open<ShopPopup>()->SetData(tabIndex); }

void ShopPopup::Fields(FieldVisitor& field) {
    field("tabGold", tabGold);
    field("pnlGold", pnlGold);
    field("lblGold", lblGold);
    field("lblGem", lblGem);
    field("btnClose", btnClose);
}

void ShopPopup::Init() {
    tabGold->onChange.Add(this, [this](bool isOn) {
        if (!isOn) return;
        SoundManager::Instance().PlaySFX("toggle_0");
        OnRefresh();
    });
    btnClose->onClick.Add(this, &ShopPopup::Close);
    // Has to come before OnRefresh, which loops over these tiles.
    shopGoldItemList = pnlGold->GetAllInChildren<ShopGoldItem>(Search::All);
    OnRefresh();
}

void ShopPopup::SetData(int tabIndex) {
    if (tabIndex == kGoldTab) tabGold->SetOn(true);
    OnRefresh();
}

void ShopPopup::OnRefresh() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    lblGold->SetText(FormatNumber(profile.GetGold(), "N0"));
    lblGem->SetText(FormatNumber(profile.GetGem(), "N0"));
    pnlGold->SetActive(tabGold->IsOn());
    if (!tabGold->IsOn()) return;

    for (int i = 0; i < std::ssize(shopGoldItemList); ++i) {
        // Tiles and packs are paired by position, so the table needs at least as many packs as the
        // panel has tiles.
        const DataManager::GoldPack& pack = DataManager::Instance().meta_shopList.at(i);
        // The price may use up the last gem: with 100 gems a pack for 100 can be bought, and one
        // for 101 cannot.
        const ShopOffer offer{.idx = i,
                              .descStr = FormatNumber(pack.gold, "N0"),
                              .priceStr = FormatNumber(pack.gemPrice, "N0"),
                              .interactable = profile.GetGem() >= pack.gemPrice};
        shopGoldItemList[i]->SetItem(offer, [this, i] { Buy(i); });
    }
}

void ShopPopup::Buy(int offer) {
    GameManager& game = GameManager::Instance();
    MoneyInfo gold;
    // The purchase fills in `gold`, which is shown only on success. Saving and redrawing follow
    // either way.
    if (game.userInfo().BuyShop_Gold(offer, gold, false)) MoneyInfoPopup::Show(gold);
    game.Save();
    OnRefresh();
}

void ShopPopup::OnClose() { UIManager::Instance().Refresh(); }
