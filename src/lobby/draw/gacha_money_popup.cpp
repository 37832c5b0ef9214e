/*
 * Puts off the inherited `Init`, which wires OK, by one second.
 */
#include "lobby/draw/gacha_money_popup.h"

REGISTER_COMPONENT(GachaMoneyPopup);

namespace {

constexpr float kDeafSeconds = 1;

}  // namespace

void GachaMoneyPopup::Init() {
    After(Seconds(kDeafSeconds), [this] { MoneyInfoPopup::Init(); });
}
