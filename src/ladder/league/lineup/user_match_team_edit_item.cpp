/*
 * Draws and edits one team of the lineup. The units are not copied here: reads and writes go
 * through Slots() to the list from League::TeamsInUse(), so a change made by the window or by
 * another row shows at the next Refresh. Setup wires the buttons and stores the round count that
 * Auto uses, so it comes before any tap. A tap on a slot only raises onSelect, while Auto fills
 * the team itself, saves, and then raises onAuto.
 */
#include "ladder/league/lineup/user_match_team_edit_item.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/render/canvas.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/button.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/pvp/ladder.h"
#include "lobby/units/frame_item.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchTeamEditItem);

namespace {

// The first in the roster wins a tie.
int StrongestFreeUnit(ePositionType position) {
    const UserInfo& profile = GameManager::Instance().userInfo();
    int strongest = UserInfo::kNoUnit;
    // A unit needs more than 0 power to be chosen; if none has it, the answer is kNoUnit.
    int bestPower = 0;
    for (const UserUnitInfo& unit : profile.userUnitInfos) {
        // The lineup is asked afresh for each unit, so one that was placed a moment ago is already
        // passed over.
        if (!unit.isOwned || unit.positionType() != position || profile.IsAlreadyTeams(unit.idx)) continue;
        if (unit.power() <= bestPower) continue;
        strongest = unit.idx;
        bestPower = unit.power();
    }
    return strongest;
}

}  // namespace

void UserMatchTeamEditItem::Fields(FieldVisitor& field) {
    // The rows must stand in the order of the ePositionType values, because Select gets the same
    // index cast to a position.
    constexpr const char* kSlotFields[kPositionCount][4] = {{"_frameWS", "_btnWS", "_btnWS2", "_imgCursorWS"},
                                                            {"_frameMB", "_btnMB", "_btnMB2", "_imgCursorMB"},
                                                            {"_frameSE", "_btnSE", "_btnSE2", "_imgCursorSE"}};
    for (int position = 0; position < kPositionCount; ++position) {
        const auto& [frame, whenEmpty, whenFilled, cursor] = kSlotFields[position];
        field(frame, slots[position].frame);
        field(whenEmpty, slots[position].whenEmpty);
        field(whenFilled, slots[position].whenFilled);
        field(cursor, slots[position].cursor);
    }
    field("_lblTeam", _lblTeam);
    field("_lblTeamPower", _lblTeamPower);
    field("_canvas", _canvas);
    field("_btnAuto", _btnAuto);
    field("_sfxSlotIn", _sfxSlotIn);
    field("_sfxTeamComplate", _sfxTeamComplate);
}

void UserMatchTeamEditItem::Setup(int roundMax) {
    _roundMax = roundMax;
    for (int position = 0; position < kPositionCount; ++position) {
        const Callback select = [this, position] { Select(static_cast<ePositionType>(position)); };
        slots[position].whenEmpty->onClick.Set(this, select);
        slots[position].whenFilled->onClick.Set(this, select);
    }
    _btnAuto->onClick.Set(this, [this] {
        Auto();
        // Auto leaves this sound to its caller, so the window can play it once after going through
        // its rows.
        SoundManager::Instance().PlaySFX(_sfxSlotIn);
    });
}

std::vector<int>& UserMatchTeamEditItem::Slots() const {
    UserRecord::TeamList& teams = League::TeamsInUse();
    while (std::ssize(teams) <= teamIdx) teams.emplace_back(kPositionCount, UserInfo::kNoUnit);
    // Pads a shorter team with empty slots and cuts a longer one, so that each position can be
    // indexed.
    teams[teamIdx].resize(kPositionCount, UserInfo::kNoUnit);
    return teams[teamIdx];
}

ePositionType UserMatchTeamEditItem::FirstEmptySlot() const {
    const std::vector<int>& units = Slots();
    // With no empty slot, find gives the end, whose index kPositionCount has to equal Max. For
    // {12, kNoUnit, 40} the answer is position 1.
    return static_cast<ePositionType>(std::ranges::find(units, UserInfo::kNoUnit) - units.begin());
}

void UserMatchTeamEditItem::Refresh() {
    UserInfo& profile = GameManager::Instance().userInfo();
    _lblTeam->SetText(std::to_string(teamIdx + 1));
    _power = 0;
    for (int position = 0; position < kPositionCount; ++position) {
        // An empty slot has no unit info, so its frame is hidden and it adds no power.
        const UserUnitInfo* unit = profile.GetUnitInfo(Slots()[position]);
        FrameItem& frame = *slots[position].frame;
        frame.Owner().SetActive(unit != nullptr);
        if (!unit) continue;
        frame.SetData(*unit, true);
        _power += profile.GetTeamUnitPower(static_cast<ePositionType>(position), !Ladder::HasThreeTeams(), teamIdx);
    }
    _lblTeamPower->SetText(std::to_string(_power));
    // A refresh hides the cursor, so whoever wants it shown has to set it again afterwards.
    Cursor(ePositionType::Max);
    _btnAuto->SetInteractable(FirstEmptySlot() != ePositionType::Max);
}

bool UserMatchTeamEditItem::Auto() {
    const bool isFilled = FillEmptySlots();
    // Saved even when the team is not full, because slots that were filled before the failure keep
    // their units.
    GameManager::Instance().Save();
    if (!isFilled) {
        PopupUtil::Toast("UI_UserMatchTeamNeed");
        Refresh();
        onAuto.Raise();
        return false;
    }

    if (const Ref<UserMatchPopup> window = UIManager::Instance().GetOpened<UserMatchPopup>()) window->OnRefresh();
    onAuto.Raise();
    if (std::ssize(League::TeamsInUse()) < _roundMax || League::AreTeamsComplete(_roundMax)) {
        PopupUtil::Toast("UI_UserMatch_Team_Complate");
        SoundManager::Instance().PlaySFX(_sfxTeamComplate);
    }
    return true;
}

// Each turn fills the first empty slot, so the search moves on by itself and ends at Max. With
// slots 0 and 2 empty it fills 0, then 2; if 0 finds no unit, 2 is not tried.
bool UserMatchTeamEditItem::FillEmptySlots() {
    for (ePositionType position = FirstEmptySlot(); position != ePositionType::Max; position = FirstEmptySlot()) {
        const int unit = StrongestFreeUnit(position);
        if (unit == UserInfo::kNoUnit) return false;
        Slots()[ToInt(position)] = unit;
    }
    return true;
}

void UserMatchTeamEditItem::Cursor(ePositionType position) {
    for (int slot = 0; slot < kPositionCount; ++slot) {
        KeyedAnimation& cursor = *slots[slot].cursor;
        cursor.Owner().SetActive(slot == ToInt(position));
        // Restarted once its object is active, so the animation begins anew whenever the slot is
        // marked.
        if (slot == ToInt(position)) cursor.Restart();
    }
}

void UserMatchTeamEditItem::HighLight(bool on) { _canvas->SetEnabled(on); }
