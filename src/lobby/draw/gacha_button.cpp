/*
 * Fills one draw offer's widgets for the window that owns it; no setter overwrites what another
 * wrote, so they can be called separately and in any order.
 */
#include "lobby/draw/gacha_button.h"

#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(GachaButton);

namespace {

constexpr Color kAvailableColor{1, 1, 1, 1};
constexpr Color kUnavailableColor{1, 0, 0, 1};

}  // namespace

void GachaButton::Fields(FieldVisitor& field) {
    field("btnDraw", btnDraw);
    field("lblCount", lblCount);
    field("lblPrice", lblPrice);
    field.Optional("lblTimer", lblTimer);
}

void GachaButton::SetOffer(int count, std::string_view price) {
    lblCount->SetText(FormatText(GString::Get("UI_Gacha_N"), count));
    lblPrice->SetText(price);
}

void GachaButton::SetAvailable(bool isAvailable) {
    btnDraw->SetInteractable(isAvailable);
    lblPrice->color = isAvailable ? kAvailableColor : kUnavailableColor;
}

// An offer without `lblTimer`, which `Fields` leaves optional, must not get this call. Switching
// the label's parent hides whatever else stands under it too.
void GachaButton::SetCoolDown(TimeSpan remaining) {
    const bool isCoolingDown = remaining > TimeSpan();
    lblTimer->Owner().Parent()->SetActive(isCoolingDown);
    if (isCoolingDown) lblTimer->SetText(remaining.ToString("hh':'mm':'ss"));
}
