/*
 * Shows a snapshot one team at a time, with details for each member. `SetPvpInfo` stores the
 * snapshot and the close action, `TurnPage` moves between the teams, and both end in `OnRefresh`,
 * which redraws from the stored copy.
 */
#include "ladder/pvp/challenge/pvp_info_panel.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "ladder/flag_sprite.h"
#include "ladder/pvp/ladder.h"
#include "lobby/units/frame_item.h"
#include "lobby/units/unit_sprites.h"
#include "match/costume/costume.h"

REGISTER_COMPONENT(PvpInfoPanel);

void PvpInfoPanel::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("lblRank", lblRank);
    field("imgNation", imgNation);
    field("lblName", lblName);
    field("lblPower", lblPower);
    field("lblNameList", lblNameList);
    field("imgGradeList", imgGradeList);
    field("lblPowerList", lblPowerList);
    field("costumeList", costumeList);
    field("frameItemList", frameItemList);
    field("btnPrev", btnPrev);
    field("btnNext", btnNext);
}

void PvpInfoPanel::OnCreate() {
    // Looks the action up at the press, because `SetPvpInfo` supplies it after the button is
    // bound.
    btnClose->onClick.Set(this, [this] { RunIfSet(clickAction); });
    btnPrev->onClick.Add(this, [this] { TurnPage(-1); });
    btnNext->onClick.Add(this, [this] { TurnPage(1); });
    btnPrev->Owner().SetActive(false);
    btnNext->Owner().SetActive(Ladder::HasThreeTeams());
}

void PvpInfoPanel::SetPvpInfo(const PvpInfo& snapshot, Callback onCloseClick) {
    if (pvpInfo == snapshot) return;
    pvpInfo = snapshot;
    clickAction = std::move(onCloseClick);
    pvpTeamCountMax = Ladder::TeamCount();
    OnRefresh();
}

void PvpInfoPanel::TurnPage(int step) {
    const int lastTeam = pvpTeamCountMax - 1;
    // Held within the teams: with three, a step forward from index 2 stays at 2. The listener
    // below gets the clamped index.
    pvpTeamIdx = std::clamp(pvpTeamIdx + step, 0, lastTeam);
    if (onChangeViewTeam) onChangeViewTeam(pvpTeamIdx);
    btnPrev->Owner().SetActive(pvpTeamIdx > 0);
    btnNext->Owner().SetActive(pvpTeamIdx < lastTeam);
    OnRefresh();
}

void PvpInfoPanel::OnRefresh() {
    // A refresh can come before there is a snapshot to draw.
    if (!pvpInfo) return;
    // A rank of 0 or less is shown as a dash.
    lblRank->SetText(pvpInfo->rank > 0 ? std::to_string(pvpInfo->rank) : "-");
    lblName->SetText(pvpInfo->name);
    imgNation->SetSprite(FlagSprite(pvpInfo->nation));
    for (int position = 0; position < kPositionCount; ++position) {
        // The members of all teams lie in one list, team after team: with three positions, team 1
        // takes entries 3 to 5.
        ShowMember(position, pvpInfo->unitInfos.at(pvpTeamIdx * kPositionCount + position));
    }
    // The power of the team in view, not of the whole snapshot.
    lblPower->SetText(std::to_string(Ladder::Power(*pvpInfo, pvpTeamIdx, 1)));
}

void PvpInfoPanel::ShowMember(int position, const PvpUnitInfo& member) {
    UserUnitInfo unit;
    unit.Mapped(member);
    // Set apart from `Mapped`, and before `cosInfo` is asked what to dress the figure in.
    unit.costume = member.costume;
    lblNameList.at(position)->SetText(unit.name());
    imgGradeList.at(position)->SetSprite(GradeBadge(unit.grade));
    lblPowerList.at(position)->SetText(std::to_string(member.power));
    costumeList.at(position)->SetCostume(unit.idx, unit.cosInfo());
    frameItemList.at(position)->SetData(unit, true);
}
