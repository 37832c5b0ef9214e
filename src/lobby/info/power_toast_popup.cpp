/*
 * Fills the toast from the new and the previous power, then leaves its closing to the timed base
 * class.
 */
#include "lobby/info/power_toast_popup.h"

#include <cstdlib>

#include "engine/widgets/label.h"

REGISTER_COMPONENT(PowerToastPopup);

void PowerToastPopup::Fields(FieldVisitor& field) {
    field("lblPower", lblPower);
    field("lblRise", lblRise);
    field("lblFall", lblFall);
    field("pnlRise", pnlRise);
    field("pnlFall", pnlFall);
}

void PowerToastPopup::Setup(int power, int prevPower, float seconds, bool isTouchBlock) {
    lblPower->SetText(std::to_string(power));
    // Equal values hide both panels; 1200 after 1000 shows the rise with 200.
    pnlRise->SetActive(prevPower < power);
    pnlFall->SetActive(power < prevPower);
    for (Label* label : {lblRise, lblFall}) label->SetText(std::to_string(std::abs(power - prevPower)));
    CloseAfter(seconds, isTouchBlock);
}
