/*
 * Shows the player's stock of whatever a league type costs, with energy and tickets as two
 * counters of which the panel activates one. The panel's Setup stores the type, and its Refresh
 * uses that to reach the same counter again, so Setup has to come first.
 */
#include "ladder/league/entry/user_match_price_info.h"

#include "engine/widgets/button.h"
#include "ladder/league/entry/purchase_popups.h"
#include "ladder/league/entry/user_match_energy_info.h"
#include "ladder/league/league_rules.h"

REGISTER_COMPONENT(UserMatchTicketInfo);
REGISTER_COMPONENT(UserMatchPriceInfo);

void UserMatchTicketInfo::Fields(FieldVisitor& field) {
    ticketImages.ListIn(field);
    field("_lblTicket", _lblTicket);
    field("_btnTicket", _btnTicket);
}

void UserMatchTicketInfo::Setup(int type) {
    _type = type;
    ticketImages.Show(type);
    // The type is copied into the handler, so the window that opens sells the type given to this
    // call.
    _btnTicket->onClick.Set(this, [type] { UserMatchTicketPopup::Show(type); });
    Refresh();
}

void UserMatchTicketInfo::Refresh() { _lblTicket->SetText(std::to_string(League::TicketCount(_type))); }

void UserMatchPriceInfo::Fields(FieldVisitor& field) {
    field("userMatchEnergyInfo", userMatchEnergyInfo);
    field("userMatchTicketInfo", userMatchTicketInfo);
}

void UserMatchPriceInfo::Setup(int type) {
    _type = type;
    const bool takesEnergy = type == League::kEnergyType;
    userMatchEnergyInfo->Owner().SetActive(takesEnergy);
    userMatchTicketInfo->Owner().SetActive(!takesEnergy);
    // Only the counter on show is set up. The other keeps its initial state and gets no tap
    // handler.
    takesEnergy ? userMatchEnergyInfo->Setup() : userMatchTicketInfo->Setup(type);
}

void UserMatchPriceInfo::Refresh() {
    _type == League::kEnergyType ? userMatchEnergyInfo->Refresh() : userMatchTicketInfo->Refresh();
}
