/*
 * Shows the missions of the cycle whose tab is on and hands claims to the profile. Positions 0 to
 * 4 are the rows and 5 is the bonus, in the mission table as well as in the profile's lists.
 * Claims and resets end in OnRefresh, which redraws everything from the profile, while an ordinary
 * tick redraws only the timer.
 */
#include "lobby/mission/mission_popup.h"

#include <algorithm>
#include <cmath>

#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/widgets/toggle.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/mission/mission_item.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(MissionPopup);

namespace {

using enum eMissionCycleType;

constexpr int kMissionCount = 5;
// One past the last row, so 5.
constexpr int kBonusPosition = kMissionCount;
constexpr float kTickSeconds = 1;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }
DateTime Now() { return GameManager::Instance().Now(); }

const MissionData& MissionAt(eMissionCycleType cycle, int position) {
    return *DataManager::Instance().GetMissionDataDic().at(cycle).at(position);
}

bool IsClaimable(eMissionCycleType cycle, int position) {
    // The last argument true only asks; Claim passes false to take the reward.
    return Profile().RunGetRewardMission(cycle, position, true).has_value();
}

bool IsAnyClaimable(eMissionCycleType cycle) {
    // The bound is inclusive, so the bonus alone can light the red dot and the button that claims
    // everything.
    for (int position = 0; position <= kBonusPosition; ++position) {
        if (IsClaimable(cycle, position)) return true;
    }
    return false;
}

MissionState StateOf(eMissionCycleType cycle, int position) {
    // Asked first, because the reward list only tells claimed from unclaimed; an unclaimed mission
    // is in progress when it cannot be claimed yet.
    if (IsClaimable(cycle, position)) return MissionState::Claimable;
    return Profile().GetMission(cycle).rewardList.at(position) == 1 ? MissionState::Claimed : MissionState::InProgress;
}

void Enable(Button& button, Object& disabledOverlay, bool isEnabled) {
    button.SetInteractable(isEnabled);
    disabledOverlay.SetActive(!isEnabled);
}

}  // namespace

void MissionPopup::Fields(FieldVisitor& field) {
    field("tabDay", tabDay);
    field("tabWeek", tabWeek);
    field("imgReddotDay", imgReddotDay);
    field("imgReddotWeek", imgReddotWeek);
    field("pnlItems", pnlItems);
    field("contentDimmed", contentDimmed);
    field("allComplateDimmed", allComplateDimmed);
    field("imgAllComplateDisable", imgAllComplateDisable);
    field("imgGetAllDisable", imgGetAllDisable);
    field("lblTimer", lblTimer);
    field("lblAllComplateReward", lblAllComplateReward);
    field("btnClose", btnClose);
    field("btnAllComplate", btnAllComplate);
    field("btnGetAll", btnGetAll);
}

void MissionPopup::Init() {
    BindTabs({tabDay, tabWeek});
    btnClose->onClick.Add(this, &MissionPopup::Close);
    btnAllComplate->onClick.Add(this, [this] { Claim({kBonusPosition}); });
    // The bonus is tried first, so the press that earns it does not also claim it.
    btnGetAll->onClick.Add(this, [this] { Claim({kBonusPosition, 0, 1, 2, 3, 4}); });
    // The rows must be collected before the refresh, which reaches for five of them by index.
    itemList = pnlItems->GetAllInChildren<MissionItem>(Search::All);
    OnRefresh();
}

eMissionCycleType MissionPopup::Cycle() const { return tabDay->IsOn() ? DAY : WEEK; }

void MissionPopup::OnRefresh() {
    const eMissionCycleType cycle = Cycle();
    // The reset comes before any reading, so that the rows, buttons and counts below belong to the
    // current period.
    Profile().ResetMission(cycle, Now());
    Refresh_Rows();

    Enable(*btnAllComplate, *imgAllComplateDisable, IsClaimable(cycle, kBonusPosition));
    lblAllComplateReward->SetText(std::to_string(MissionAt(cycle, kBonusPosition).RewardValue));
    Enable(*btnGetAll, *imgGetAllDisable, IsAnyClaimable(cycle));

    // Counts the bonus too. As the bonus needs all five rows claimed, 5 means that the rows are
    // done and 6 that the bonus is taken as well: the first dims the rows, the second also the
    // bonus.
    const auto claimed = std::ranges::count(Profile().GetMission(cycle).rewardList, 1);
    contentDimmed->SetActive(claimed >= kMissionCount);
    allComplateDimmed->SetActive(claimed > kMissionCount);
    imgReddotDay->SetActive(IsAnyClaimable(DAY));
    imgReddotWeek->SetActive(IsAnyClaimable(WEEK));
    OnRefresh_Time();
}

void MissionPopup::Refresh_Rows() {
    const eMissionCycleType cycle = Cycle();
    for (int position = 0; position < kMissionCount; ++position) {
        const MissionState state = StateOf(cycle, position);
        const int progress = Profile().GetMission(cycle).workList.at(position);
        // The position is copied into the action, but the cycle is not: Claim reads it from the
        // tabs at the press.
        itemList.at(position)->SetItem(MissionAt(cycle, position), progress, state,
                                       [this, position] { Claim({position}); });
    }
}

void MissionPopup::OnRefresh_Time() {
    const TimeSpan remaining = Profile().RemainTimeMission(Cycle(), Now());
    // Days are shown only for a week with time left; otherwise the remaining time is shown, cut to
    // whole seconds.
    const bool countsDays = Cycle() == WEEK && remaining > TimeSpan();
    lblTimer->SetText(countsDays ? GString::Get("UI_RemainDay") + " - " + remaining.ToString("%d")
                                 : remaining.WholeSeconds().ToString());
}

void MissionPopup::OnFrame() {
    timer += Time::deltaTime();
    if (timer <= kTickSeconds) return;
    // Keeps the fraction, so ticks do not drift: 1.25 leaves 0.25. A long frame of 3.5 seconds
    // leaves 0.5 and causes one update, not three.
    timer = std::fmod(timer, kTickSeconds);
    // A reset changes rows, buttons and dots, so it needs the full refresh.
    Profile().ResetMission(Cycle(), Now()) ? OnRefresh() : OnRefresh_Time();
}

// The buttons are clickable only while something can be claimed, so the bundle is never empty.
void MissionPopup::Claim(const std::vector<int>& positions) {
    MoneyInfo goods;
    for (const int position : positions) {
        // A position with nothing to claim returns no reward and is skipped, which lets the button
        // for everything pass all six positions.
        if (const auto reward = Profile().RunGetRewardMission(Cycle(), position, false)) goods = goods + *reward;
    }
    MoneyInfoPopup::Show(goods);
    // Saved once, after all the claims of this press have changed the profile.
    GameManager::Instance().Save();
    OnRefresh();
}

void MissionPopup::OnClose() { UIManager::Instance().Refresh(); }
