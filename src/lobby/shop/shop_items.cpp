/*
 * Draws the tiles from their offers and passes presses on to the stored action. SetItem hands a
 * changed offer to the virtual Draw, which the gold tile extends with its effect. The button looks
 * up the action only when pressed, so OnStart and SetItem may run in either order.
 */
#include "lobby/shop/shop_items.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(ShopGoldItem);
REGISTER_COMPONENT(ShopCostumeItem);

void ShopItem::Fields(FieldVisitor& field) {
    field("btnBg", btnBg);
    field("lblRate", lblRate);
    field("lblDesc", lblDesc);
    field("lblPrice", lblPrice);
    field("imgHot", imgHot);
}

void ShopItem::OnStart() {
    btnBg->onClick.Set(this, [this] { RunIfSet(clickAction); });
}

void ShopItem::SetItem(const ShopOffer& offer, Callback onClick) {
    if (!clickAction) clickAction = std::move(onClick);
    // `shown` starts with index -1, so a first offer with index 0 or above is drawn.
    if (offer == shown) return;
    shown = offer;
    Draw(offer);
}

void ShopItem::Draw(const ShopOffer& offer) {
    lblRate->Owner().Parent()->SetActive(!offer.rateStr.empty());
    lblRate->SetText(offer.rateStr);
    lblDesc->SetText(offer.descStr);
    lblPrice->SetText(offer.priceStr);
    btnBg->SetInteractable(offer.interactable);
    imgHot->SetActive(offer.isHot);
}

void ShopGoldItem::Fields(FieldVisitor& field) {
    ShopItem::Fields(field);
    field("pnlEffect", pnlEffect);
}

void ShopGoldItem::Draw(const ShopOffer& offer) {
    ShopItem::Draw(offer);
    pnlEffect->SetActive(offer.interactable);
}
