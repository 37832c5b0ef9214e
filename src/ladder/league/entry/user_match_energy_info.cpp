/*
 * Shows league energy as a number with either a countdown or the mark for a full store. Each step
 * reads the profile afresh, so a point gained or spent elsewhere appears without a call from
 * there.
 */
#include "ladder/league/entry/user_match_energy_info.h"

#include "app/game_manager.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "ladder/league/entry/purchase_popups.h"
#include "lobby/main/league_energy.h"
#include "profile/date_text.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(UserMatchEnergyInfo);

namespace {

// Nothing is left while the lobby has yet to set the time, or to add the point that is due.
TimeSpan TimeUntilNextPoint(const UserInfo& profile) {
    const DateTime due = FromDateText(profile.addUserMatch3vs3Date.value_or(""));
    // A due time five seconds in the past would give minus five seconds; the maximum turns that
    // into zero.
    return std::max(due - Service<WallClock>().UtcNow(), TimeSpan());
}

}  // namespace

void UserMatchEnergyInfo::Fields(FieldVisitor& field) {
    field("_lblEnergy", _lblEnergy);
    field("_lblTimer", _lblTimer);
    field("_lblMax", _lblMax);
    field("_btnEnergy", _btnEnergy);
}

void UserMatchEnergyInfo::Setup() {
    _btnEnergy->onClick.Set(this, UserMatchEnergyPopup::Show);
    Refresh();
}

void UserMatchEnergyInfo::Refresh() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    // A count above the maximum is full as well. The timer's text is then left as it was, because
    // its label is hidden.
    const bool isFull = profile.userMatch3vs3Energy >= kMaxLeagueEnergy;
    _lblEnergy->SetText(std::to_string(profile.userMatch3vs3Energy));
    if (!isFull) _lblTimer->SetText(TimeUntilNextPoint(profile).ToString("mm':'ss"));
    _lblTimer->Owner().SetActive(!isFull);
    _lblMax->SetActive(isFull);
}
