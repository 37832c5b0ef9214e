/*
 * Draws one daily mission from the profile and lets the player claim its reward. Refresh has the
 * profile update the mission first, then shows exactly one of three states: not ready, ready or
 * claimed. Claim books the reward through the profile and ends in Refresh, so the button changes
 * at once. `type` and the current team count together select the mission in every lookup.
 */
#include "ladder/pvp/rewards/pvp_mission.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "ladder/pvp/ladder.h"
#include "lobby/goods/money_info_popup.h"
#include "profile/date_text.h"
#include "profile/rules/pvp_mission_row.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(PvpMission);

namespace {

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

}  // namespace

void PvpMission::Fields(FieldVisitor& field) {
    field("lblTitle", lblTitle);
    field("lblProgress", lblProgress);
    field("lblReward", lblReward);
    field("imgGem", imgGem);
    field("imgGold", imgGold);
    field("btnClaimsNotReady", btnClaimsNotReady);
    field("btnClaimsReady", btnClaimsReady);
    field("btnClaims", btnClaims);
    field("lblRemainTime", lblRemainTime);
    field("objRedDot", objRedDot);
}

// Paired with the Clear in OnDisable; without it, each time the component is enabled again would
// add another handler and one tap would claim repeatedly.
void PvpMission::OnEnable() { btnClaimsReady->onClick.Add(this, &PvpMission::Claim); }
void PvpMission::OnDisable() { btnClaimsReady->onClick.Clear(); }

void PvpMission::Refresh() {
    const int teamCount = Ladder::TeamCount();
    // Comes before the reads below, so that progress and claim flag are those the profile holds
    // after its update.
    Profile().Refresh_PvpMission(type, teamCount);
    const PvpMissionData& mission = PvpMissionRow(type, teamCount);
    const int progress = Profile().GetPvpMissionProgresDic(teamCount)[type];
    lblProgress->SetText(FormatText("{0} / {1}", progress, mission.Goal));
    lblReward->SetText(std::to_string(mission.RewardAmount));

    const bool countsWins = type == Ladder::kWinMission;
    lblTitle->SetText(GString::Get(countsWins ? "UI_PvpMissionWin" : "UI_PvpMissionPlay"));
    imgGem->SetActive(countsWins);
    imgGold->SetActive(!countsWins);

    const bool isClaimed = Profile().GetPvpMissionClaimsDic(teamCount)[type];
    // With a goal of 5, a progress of 3 shows the not-ready state and 5 the ready one; once
    // claimed, progress no longer matters.
    btnClaimsNotReady->SetActive(!isClaimed && progress < mission.Goal);
    btnClaimsReady->Owner().SetActive(!isClaimed && progress >= mission.Goal);
    btnClaims->SetActive(isClaimed);
    objRedDot->SetActive(!isClaimed);
    if (isClaimed) ShowTimeToNextDay();
}

void PvpMission::ShowTimeToNextDay() {
    // Counts to the midnight that follows the date stored for this mission, not one worked out
    // from the current time.
    const DateTime nextDay = NextMidnight(Profile().GetPvpMissionDateDic(Ladder::TeamCount())[type]);
    const TimeSpan left = nextDay - Service<WallClock>().UtcNow();
    lblRemainTime->SetText(FormatText("{0}:{1}:{2}", left.Hours(), left.Minutes(), left.Seconds()));
}

void PvpMission::Claim() {
    // Updates the mission once more, as the day may have changed since the last drawing.
    Profile().Refresh_PvpMission(type, Ladder::TeamCount());
    const std::optional<MoneyList> gained = Profile().Claims_PvpMission(type, Ladder::TeamCount());
    // Neither a missing result nor an empty list opens the window.
    if (gained && !gained->empty()) MoneyInfoPopup::Show(*gained);
    Refresh();
}
