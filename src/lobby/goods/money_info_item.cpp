/*
 * Shows one goods entry as an icon and a caption. `SetData` passes the entry's key, its type and
 * `sub`, to `ShowIcon` and takes the text from `Caption`; both must know a kind for it to be shown
 * properly. `Check` comes afterwards, since `SetData` clears the tick.
 */
#include "lobby/goods/money_info_item.h"

#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/costume_rows.h"
#include "engine/core/text_format.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(MoneyInfoItem);

namespace {

using enum eMoneyType;

constexpr MoneyKey kSilverTicket{TICKET, 0};
constexpr MoneyKey kGoldTicket{TICKET, 1};
constexpr MoneyKey kOneTeamStamina{STAMINA, 1};
constexpr MoneyKey kThreeTeamStamina{STAMINA, 3};

const CostumeData& CostumeOf(MoneyKey key) { return DataManagerQD::GetTable<CostumeData>().At(key.sub); }

// The first match wins. Gold and gems show a formatted amount, three silver tickets show the
// ticket's name and "3", and a costume shows its name without a count.
std::string Caption(const MoneyEntry& goods) {
    const std::string count = std::to_string(goods.count);
    if (goods.type == GOLD || goods.type == GEM) return FormatNumber(goods.count, "N0");
    if (goods.Key() == kSilverTicket) return GString::Get("TICKET_SILVER") + " " + count;
    if (goods.Key() == kGoldTicket) return GString::Get("TICKET_GOLD") + " " + count;
    if (goods.type == COSTUME) return GString::Get(CostumeOf(goods.Key()).Name);
    // This is a range over the enum's order, both ends included: a kind inserted between the two
    // loses its caption and needs an icon that says enough.
    const bool isToldByIcon = goods.type >= STAMINA && goods.type <= USERMATCH_TICKET9;
    return isToldByIcon ? "" : count;
}

}  // namespace

void MoneyInfoItem::Fields(FieldVisitor& field) {
    field("imgGold", imgGold);
    field("imgGem", imgGem);
    field("imgTicket", imgTicket);
    field("imgTicket2", imgTicket2);
    field("imgStamina", imgStamina);
    field("imgStamina3", imgStamina3);
    field("imgIcon", imgIcon);
    field.Optional("imgUserMatchEnergy", imgUserMatchEnergy);
    field.Optional("imgUserMatchTicket5", imgUserMatchTicket5);
    field.Optional("imgUserMatchTicket7", imgUserMatchTicket7);
    field.Optional("imgUserMatchTicket9", imgUserMatchTicket9);
    field("lblDesc", lblDesc);
    field.Optional("lblTwice", lblTwice);
    field("dotAnimation_image", dotAnimation_image);
    field("dotAnimation_text", dotAnimation_text);
    field("pnlEffect", pnlEffect);
    field("check", check);
}

void MoneyInfoItem::SetData(const MoneyEntry& goods, bool isTweening) {
    ShowIcon(goods.Key());
    lblDesc->SetText(Caption(goods));
    // Without tweening both animations are brought to their end state, so the icon and text stand
    // at rest.
    if (!isTweening) {
        dotAnimation_image->Complete();
        dotAnimation_text->Complete();
    }
    pnlEffect->SetActive(isTweening);
    check->SetActive(false);
}

// Every icon is set on or off, so a row that is filled again keeps nothing of its former kind.
// Stamina has icons only for `sub` 1 and 3.
void MoneyInfoItem::ShowIcon(MoneyKey key) {
    const std::pair<Object*, bool> icons[] = {
        {imgGold, key.type == GOLD},
        {imgGem, key.type == GEM},
        {imgTicket, key == kSilverTicket},
        {imgTicket2, key == kGoldTicket},
        {imgStamina, key == kOneTeamStamina},
        {imgStamina3, key == kThreeTeamStamina},
        {&imgIcon->Owner(), key.type == COSTUME},
        {imgUserMatchEnergy, key.type == USERMATCH_ENERGY},
        {imgUserMatchTicket5, key.type == USERMATCH_TICKET5},
        {imgUserMatchTicket7, key.type == USERMATCH_TICKET7},
        {imgUserMatchTicket9, key.type == USERMATCH_TICKET9},
    };
    for (const auto& [icon, isShown] : icons) {
        // The user match icons are optional in `Fields` and may be null here. `imgIcon` may not,
        // as the table above reads its owner for every kind.
        if (icon) icon->SetActive(isShown);
    }
    // Only for a costume is `sub` a key of the costume table, so the lookup must stay behind this
    // test.
    if (key.type == COSTUME) imgIcon->SetSprite(Sprite::Find("CostumeIcon", CostumeOf(key).Icon));
}

void MoneyInfoItem::Check() {
    SoundManager::Instance().PlaySFX("collection_complate");
    check->SetActive(true);
}
