// The lobby's three members, and the panel that swaps one for another unit of the roster.
#include <algorithm>

#include "app/game_manager.h"
#include "data/gstring.h"
#include "data/tables/unit_rows.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/info/power_toast_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/main/member_view.h"
#include "lobby/units/unit_sprites.h"
#include "lobby/units/unit_status_item.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kPowerToastSeconds = 1;
constexpr Vec2 kRosterHome{20, 0};

}  // namespace

void MainLobbyUI::TeamFields(FieldVisitor& field) {
    field("members", members);
    field("lblTeamPower", lblTeamPower);
    field("lblTeamName", lblTeamName);
    field("imgCaptain", imgCaptain);
    field("imgPositionRightChangeArea", imgPositionRightChangeArea);
    field("Content_UnitStatusItems", Content_UnitStatusItems);
    field("UnitStatusItem_Origin", UnitStatusItem_Origin);
    field("UnitStatusItem_Team", UnitStatusItem_Team);
    field("btnAuthChange", btnAuthChange);
}

// Only the position is passed on, so the answer is for whoever holds that position. The member
// must therefore be in the team, or the result is not its own.
int MainLobbyUI::MemberPower(const UserUnitInfo& member) {
    return userInfo().GetTeamUnitPower(member.positionType(), false, 0);
}

// Members count from 1 and the list from 0, so member 3 is at index 2. With nobody selected, 0 - 1
// is raised to 0 and the first member's model is used.
Costume* MainLobbyUI::GetSelectCostume() const { return members.at(std::max(charIdx - 1, 0))->model; }

void MainLobbyUI::Setup_Team() {
    // Starts at 1 to match charIdx, so the list index is one less. Each handler holds its own copy
    // of the number.
    for (int member = 1; member <= std::ssize(members); ++member) {
        members[member - 1]->button->onClick.Add(this, [this, member] { OnClick_CharIdx(member); });
    }
    btnAuthChange->onClick.Add(this, [this] {
        userInfo().SetBestTeam();
        OnRefresh();
    });

    // Sorted once, so that a grade-up does not move a row from under the finger.
    std::vector<const UserUnitInfo*> roster;
    // These pointers into the profile are used only during setup; the rows are given the unit's
    // idx instead.
    for (const UserUnitInfo& unit : userInfo().userUnitInfos) roster.push_back(&unit);
    // Highest grade first; units of equal grade keep the profile's order.
    std::ranges::stable_sort(roster, std::ranges::greater(), &UserUnitInfo::grade);
    for (const UserUnitInfo* unit : roster) {
        const Ref<Object> row = UnitStatusItem_Origin->Clone(Content_UnitStatusItems);
        row->SetName(unit->unitData().Name);
        row->Get<UnitStatusItem>()->Setup(unit->idx);
    }
}

void MainLobbyUI::Refresh_Team() {
    // In that play type the profile answers for the ladder teams, not for the main one.
    if (GameManager::Instance().PlayInGameType == eInGameType::PVP3) return;

    const std::vector<UserUnitInfo*> team = userInfo().GetTeamUnitInfo();
    for (size_t slot = 0; slot < members.size(); ++slot) {
        // The team has to fill every slot of the podium, as at() throws when it is shorter than
        // the list of members.
        UserUnitInfo& unit = *team.at(slot);
        // With true the profile is only asked whether a grade-up is possible, which lights the
        // effect on the member.
        members[slot]->Show(unit, MemberPower(unit), userInfo().UnitInfo_GradeUp(unit.idx, true));
    }
    imgCaptain->SetSprite(UnitFace(team.front()->unitData()));
    // Later, because the toast must not open in the middle of a refresh of all windows.
    Tween::After(this, 0, [this] { Refresh_TeamPower(); });
}

void MainLobbyUI::Refresh_TeamPower() {
    int power = 0;
    for (const UserUnitInfo* member : userInfo().GetTeamUnitInfo()) power += MemberPower(*member);
    lblTeamPower->SetText(std::to_string(power));

    const NetworkManager& account = NetworkManager::Instance();
    lblTeamName->SetText(account.isLogin ? account.NickName() : GString::Get("UI_TeamName"));

    // No toast on the first draw, when there is no earlier power to compare with. A later change
    // from 100 to 120 opens it with 120 as the new value and 100 as the old one.
    if (teamPower != kNoPower && teamPower != power) {
        UIManager::Instance().Open<PowerToastPopup>()->Setup(power, teamPower, kPowerToastSeconds, false);
    }
    // Stored after the comparison. When several refreshes have queued this call, the first one
    // shows the toast and the rest find the power unchanged.
    teamPower = power;
}

void MainLobbyUI::Refresh_ChangeArea() {
    const UserUnitInfo* member = unitInfo();
    if (!member) return;
    const ePositionType position = member->positionType();
    imgPositionRightChangeArea->SetSprite(Sprite::Find("UI_Lobby", "IconPosition" + NameOf(position)));
    UnitStatusItem_Team->Setup(member->idx);

    // Stopped before the list is put back, or a scroll still gliding would carry it away from its
    // start.
    Content_UnitStatusItems->GetInParents<ScrollView>()->StopMovement();
    Content_UnitStatusItems->SetLocalPosition(kRosterHome);
    for (const auto& row : Content_UnitStatusItems->Children()) {
        UnitStatusItem& item = *row->Get<UnitStatusItem>();
        const UserUnitInfo& unit = item.UnitInfo();
        // Rows are hidden and not removed, because they are created only once in Setup_Team. What
        // remains are units of the same position, without the member who already holds it.
        row->SetActive(unit.positionType() == position && unit.idx != member->idx);
        // Hidden rows are set up again too, so they are current when another member is selected.
        item.Setup(unit.idx);
    }
}
