/*
 * Decides what a league entry would be paid with, and lets the player into the match search only
 * when payment, lineup and network all hold. AblePrice holds the rule: Setup picks the pictures by
 * it and Purchase spends by it. Enter only asks, through Purchase(true); the cost leaves the
 * profile on a call with false. Setup has to run first, since it stores the type the others read.
 */
#include "ladder/league/entry/user_match_button.h"

#include "app/game_manager.h"
#include "engine/io/http.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "ladder/league/entry/purchase_popups.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/series/user_matching_popup.h"
#include "profile/date_text.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchButton);

void UserMatchButton::Fields(FieldVisitor& field) {
    field("_objFree", _objFree);
    field("_objEnergy", _objEnergy);
    field("_objTicket", _objTicket);
    ticketImages.ListIn(field);
    field("_btnMatch", _btnMatch);
    field("_sfxError", _sfxError);
}

// The type is stored first because AblePrice reads it. The energy picture also stands for an entry
// of kEnergyType that cannot be paid at the moment.
void UserMatchButton::Setup(int type) {
    _type = type;
    const bool takesTicket = type != League::kEnergyType;
    const bool isFree = AblePrice() == EntryPayment::Free;
    _objFree->SetActive(isFree);
    _objEnergy->SetActive(!takesTicket && !isFree);
    _objTicket->SetActive(takesTicket);
    ticketImages.Show(type);
    _btnMatch->onClick.Set(this, &UserMatchButton::Enter);
}

EntryPayment UserMatchButton::AblePrice() const {
    if (_type == League::kEnergyType) return AblePrice3vs3();
    return League::TicketCount(_type) >= 1 ? EntryPayment::Ticket : EntryPayment::CannotPay;
}

EntryPayment UserMatchButton::AblePrice3vs3() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    const std::optional<std::string>& lastFree = profile.lastUserMatch3vs3Date;
    // A free entry taken at 23:50 is back ten minutes later, not a day later. The comparison is
    // strict, so the exact moment of midnight does not count yet.
    if (!lastFree || NextMidnight(*lastFree) < Service<WallClock>().UtcNow()) return EntryPayment::Free;
    return profile.userMatch3vs3Energy >= 1 ? EntryPayment::Energy : EntryPayment::CannotPay;
}

bool UserMatchButton::Purchase(bool isCheck) {
    const EntryPayment payment = AblePrice();
    if (payment == EntryPayment::CannotPay) {
        _type == League::kEnergyType ? UserMatchEnergyPopup::Show() : UserMatchTicketPopup::Show(_type);
        return false;
    }
    if (isCheck) return true;

    UserInfo& profile = GameManager::Instance().userInfo();
    // Tickets cannot return null here: the Ticket answer needs a count of at least 1, and a type
    // without tickets counts 0.
    if (payment == EntryPayment::Ticket) --*League::Tickets(_type);
    if (payment == EntryPayment::Energy) --profile.userMatch3vs3Energy;
    if (payment == EntryPayment::Free) profile.lastUserMatch3vs3Date = Service<WallClock>().UtcNow().ToString();
    return true;
}

void UserMatchButton::Enter() {
    if (!Purchase(true)) return;
    if (!League::AreTeamsComplete(_type)) return League::Refuse("UI_UserMatchTeamNeed", _sfxError);
    if (!Service<Http>().IsReachable()) return League::Refuse("UI_NetWork_Error", _sfxError);
    UserMatchingPopup::Show(_type);
}
