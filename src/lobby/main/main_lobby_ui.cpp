/*
 * Drives the lobby screen from two values: charIdx, the selected member counted from 1, and
 * btnIdx, the panel on the right. Clicks change these and call OnRefresh, which redraws the shared
 * parts and then only the panel that is open. Init builds everything once before the first
 * refresh, and OnStep keeps the timers going. Changes to the profile go through SaveAndRefresh, or
 * through RefreshIfOpen when another window makes them.
 */
#include "lobby/main/main_lobby_ui.h"

#include "app/game_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "ladder/pvp/ladder.h"
#include "ladder/pvp/pvp_network_popup.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/main/exit_popup.h"
#include "lobby/main/league_energy.h"
#include "lobby/main/lobby_rehearsal.h"
#include "lobby/main/member_view.h"
#include "lobby/main/red_dots.h"
#include "profile/date_text.h"
#include "profile/user_info.h"
#include "ui/popups/controll_guide_popup.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(MainLobbyUI);

namespace {

constexpr int kFirstStageWithoutGuide = 30;

void ShowFirstLobbyGuide(const UserInfo& profile) {
    LocalInfo& device = GameManager::Instance().localInfo;
    // Stage 29 still gets the guide, 30 does not. The device's flag is cleared only after the
    // guide has opened, so it appears once.
    if (profile.GetNowStageData().idx >= kFirstStageWithoutGuide || !device.isFirstLobby()) return;
    UIManager::Instance().Open<ControllGuidePopup>(UI::Popup, {.path = ControllGuidePopup::kPath});
    device.SetFirstLobby(false);
}

}  // namespace

UserInfo& MainLobbyUI::userInfo() { return GameManager::Instance().userInfo(); }

void MainLobbyUI::Fields(FieldVisitor& field) {
    field("RightBasicArea", RightBasicArea);
    field("RightChangeArea", RightChangeArea);
    field("RightStatusArea", RightStatusArea);
    field("RightCostumeArea", RightCostumeArea);
    field("RightIllustArea", RightIllustArea);
    field("imgSelect_Change", imgSelect_Change);
    field("imgSelect_Status", imgSelect_Status);
    field("imgSelect_Costume", imgSelect_Costume);
    field("lblGold1", lblGold1);
    field("lblGold2", lblGold2);
    field("lblGem1", lblGem1);
    field("lblGem2", lblGem2);
    field("imgReddotReward", imgReddotReward);
    field("imgReddotRank", imgReddotRank);
    field("imgReddotCollection", imgReddotCollection);
    field("imgReddotMission", imgReddotMission);
    field("imgReddotAttend", imgReddotAttend);
    field("imgReddotStatus", imgReddotStatus);
    field("imgReddotPvpEnter", imgReddotPvpEnter);
    field("imgReddotPvp3Enter", imgReddotPvp3Enter);
    ButtonFields(field);
    StageFields(field);
    TeamFields(field);
    StatusFields(field);
    AbilityFields(field);
    CostumeFields(field);
}

void MainLobbyUI::Init() {
    // GetOrAdd keeps a single rehearsal on this object, which also ties its life to the lobby's.
    Owner().GetOrAdd<LobbyRehearsal>();
    Init_Button();
    Setup();
    OnRefresh();
}

void MainLobbyUI::Setup() {
    // The units come first, since the setups below work on the team's units.
    userInfo().InitUnitInfo();
    Setup_Team();
    Setup_Stage();
    Setup_Status();
    Setup_Abilities();
    Setup_Costume();
    UIManager::Instance().Open<PvpNetworkPopup>();
    ShowFirstLobbyGuide(userInfo());
}

// The ladder's red dots come back once a day, by the device's calendar.
void MainLobbyUI::OnOpen() {
    UserInfo& profile = userInfo();
    const DateTime now = Service<WallClock>().LocalNow();
    // While the ladder is closed the date is left alone, so the first opening after it unlocks can
    // reset the flags. Afterwards the stored midnight blocks further resets until it is reached.
    if (!Ladder::IsOpen(profile) || FromDateText(profile.refreshPvpEnterDate) > now) return;
    profile.isPvpEnter = false;
    profile.isPvp3Enter = false;
    profile.refreshPvpEnterDate = NextMidnight(now).ToString();
    GameManager::Instance().Save();
}

void MainLobbyUI::OnStep() {
    Refresh_CostumeAdTimer();
    RegenerateLeagueEnergy();
}

// The back key first leaves an open panel; only from the stage panel does it ask about quitting.
void MainLobbyUI::BackkeyAction() {
    if (isStage()) {
        UIManager::Instance().Open<ExitPopup>();
    } else {
        OnClick_Close();
    }
}

void MainLobbyUI::OnClick_CharIdx(int member) {
    // From the stage panel a click opens the change panel for that member. With another panel
    // open, clicking member 3 while 2 is selected keeps the panel and switches to 3. Clicking the
    // selected member again skips the refresh and only plays the motion.
    if (isStage() || member != charIdx) {
        if (isStage()) btnIdx = Panel::Change;
        charIdx = member;
        OnRefresh();
    }
    members.at(charIdx - 1)->PlayMotion();
}

void MainLobbyUI::OnClick_BtnIdx(Panel panel) {
    // Pressing the open panel's button again does nothing while a member is selected.
    if (panel == btnIdx && charIdx != kNoMember) return;
    btnIdx = panel;
    // These panels describe one member, so the first is taken if none is selected.
    if (charIdx == kNoMember) charIdx = 1;
    OnRefresh();
}

void MainLobbyUI::OnClick_Close() {
    charIdx = kNoMember;
    btnIdx = Panel::Stage;
    OnRefresh();
}

// Returns null without a selection. Otherwise charIdx - 1 is the slot in the team, and the slot
// holds the index of the unit. Reading the unit through here also drops a plan made for another
// unit, grade or set of stats.
UserUnitInfo* MainLobbyUI::unitInfo() {
    if (charIdx <= kNoMember) return nullptr;
    UserUnitInfo* unit = userInfo().GetUnitInfo(userInfo().GetTeamIdx().at(charIdx - 1));
    // A grade-up in another window, or a profile from the cloud, changes the stats under the plan.
    if (unit->idx != unitIdx || unit->grade != plannedGrade || unit->status != plannedFrom) ResetPlan(*unit);
    return unit;
}

void MainLobbyUI::RefreshIfOpen() {
    // Does nothing when the lobby is not open, so other windows can call it freely.
    if (const auto lobby = UIManager::Instance().GetOpened<MainLobbyUI>()) lobby->OnRefresh();
}

void MainLobbyUI::SaveAndRefresh() {
    GameManager::Instance().Save();
    OnRefresh();
}

void MainLobbyUI::OnRefresh() {
    btnCheat->Owner().SetActive(CheatManager::Instance().isCheatPopupOn);
    Refresh_Panels();
    Refresh_Balances();
    Refresh_RedDots();
    Refresh_Team();
    // Panels that are hidden are not updated; they catch up when btnIdx selects them and the click
    // refreshes.
    switch (btnIdx) {
        case Panel::Status: Refresh_Status(); break;
        case Panel::Change: Refresh_ChangeArea(); break;
        case Panel::Stage: Refresh_Stage(); break;
        case Panel::Costume: Refresh_Costume(); break;
    }
    btnGold->SetInteractable(true);
    btnGem->SetInteractable(true);
    costumeAdTimer->SetActive(true);
}

void MainLobbyUI::Refresh_Panels() {
    RightBasicArea->SetActive(isStage());
    RightChangeArea->SetActive(isChange());
    RightStatusArea->SetActive(isStatus());
    RightCostumeArea->SetActive(isCostume());
    RightIllustArea->SetActive(isIllustOpen);
    imgSelect_Change->SetActive(isChange());
    imgSelect_Status->SetActive(isStatus());
    imgSelect_Costume->SetActive(isCostume());
    for (int member = 1; member <= std::ssize(members); ++member) {
        // The second flag marks the others: with member 2 selected, 1 and 3 get it. Without a
        // selection nobody gets either flag.
        members[member - 1]->ShowSelection(member == charIdx, charIdx != kNoMember && member != charIdx);
    }
}

void MainLobbyUI::Refresh_Balances() {
    for (Label* label : {lblGold1, lblGold2}) label->SetText(FormatNumber(userInfo().GetGold(), "N0"));
    for (Label* label : {lblGem1, lblGem2}) label->SetText(FormatNumber(userInfo().GetGem(), "N0"));
}

void MainLobbyUI::Refresh_RedDots() {
    UserInfo& profile = userInfo();
    // Taken once, so the ad reward and the attendance are judged at the same moment.
    const DateTime now = GameManager::Instance().Now();
    imgReddotStatus->SetActive(HasMemberWithoutAbility(profile));
    imgReddotReward->SetActive(HasAdsTimeReward(profile, now));
    imgReddotRank->SetActive(HasLeaderboardReward(profile));
    imgReddotCollection->SetActive(HasCollectionToClaim(profile));
    imgReddotMission->SetActive(HasMissionToClaim(profile));
    imgReddotAttend->SetActive(HasAttendanceToClaim(profile, now));
    // Both ladder dots need an open ladder and a flag still false, which OnOpen resets.
    imgReddotPvpEnter->SetActive(Ladder::IsOpen(profile) && !profile.isPvpEnter);
    imgReddotPvp3Enter->SetActive(Ladder::IsOpen(profile) && !profile.isPvp3Enter);
}
