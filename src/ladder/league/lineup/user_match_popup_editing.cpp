// The lineup window's editing: selecting a slot, placing and moving units, filling and emptying all teams.
#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/gstring.h"
#include "engine/render/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/lineup/user_match_pool_panel.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/league/lineup/user_match_team_edit_item.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

// Above the parts that are lifted over the dim layer.
constexpr int kQuestionSortingOrder = 54;

}  // namespace

// Follows _teamIdx at the time of the call, so its answer changes as soon as _teamIdx does. An
// index without a row makes at() throw.
UserMatchTeamEditItem& UserMatchPopup::SelectedRow() const { return *_teamItems.at(_teamIdx); }

void UserMatchPopup::OnSelect(int teamIdx, ePositionType position) {
    // Runs while _teamIdx still names the old row. ShowPicking only touches the selected row, so
    // after the change below the old one would stay lifted.
    SelectedRow().HighLight(false);
    _teamIdx = _userMatchPoolPanel->teamIdx = teamIdx;
    _positionType = position;
    _userMatchPoolPanel->SetPositionType(position);

    int& slot = SelectedRow().Slots().at(ToInt(position));
    // Selecting a slot also empties it, which frees its unit for another choice; the sound plays
    // only if there was one.
    if (std::exchange(slot, UserInfo::kNoUnit) != UserInfo::kNoUnit) SoundManager::Instance().PlaySFX(_sfxSlotOut);

    _userMatchPoolPanel->Open();
    _userMatchPoolPanel->Refresh();
    ShowPicking(true);
    OnRefresh();
}

void UserMatchPopup::OnSelect(int unitIdx) {
    if (GameManager::Instance().userInfo().IsAlreadyTeams(unitIdx)) {
        // A unit that is already in a team moves only after a yes. The refresh below does not wait
        // for that answer.
        Ask("UI_UserMatch_Move", [this, unitIdx] { Move(unitIdx); });
    } else {
        Place(unitIdx);
    }
    OnRefresh();
}

void UserMatchPopup::Place(int unitIdx) {
    UserMatchTeamEditItem& row = SelectedRow();
    // With Max no slot is chosen, so nothing is written here, but the rest still runs.
    if (_positionType != ePositionType::Max) row.Slots().at(ToInt(_positionType)) = unitIdx;
    GameManager::Instance().Save();
    SoundManager::Instance().PlaySFX(_sfxSlotIn);

    // Leads through the team slot by slot: once slot 0 of an empty team is filled, slot 1 is
    // selected. A full team closes the pool instead.
    const ePositionType next = row.FirstEmptySlot();
    next == ePositionType::Max ? _userMatchPoolPanel->Close() : row.Select(next);
}

// The unit may come from a team beyond those that this window shows.
void UserMatchPopup::Move(int unitIdx) {
    const TeamSlot from = GameManager::Instance().userInfo().GetAlreadyTeams(unitIdx);
    // The old slot is cleared before Place runs, so the save in Place holds both changes and the
    // unit never stands in two slots.
    League::TeamsInUse().at(from.team).at(from.slot) = UserInfo::kNoUnit;
    SoundManager::Instance().PlaySFX(_sfxSlotOut);
    Place(unitIdx);
    _userMatchPoolPanel->Close();
}

void UserMatchPopup::Auto() {
    // all_of stops at the first row that cannot be filled, so the rows after it are left as they
    // are.
    const bool isComplete = std::ranges::all_of(_teamItems, [](const auto& row) { return row->Auto(); });
    PopupUtil::Toast(isComplete ? "UI_UserMatch_Team_Complate" : "UI_UserMatchTeamNeed");
    SoundManager::Instance().PlaySFX(isComplete ? _sfxTeamComplate : _sfxError);
    SoundManager::Instance().PlaySFX(_sfxSlotIn);
    OnRefresh();
}

void UserMatchPopup::Empty() {
    Ask("UI_UserMatch_Empty", [this] { EmptyAllTeams(); });
}

void UserMatchPopup::EmptyAllTeams() {
    // Covers only the teams that have a row here.
    for (const Ref<UserMatchTeamEditItem>& row : _teamItems) std::ranges::fill(row->Slots(), UserInfo::kNoUnit);
    SoundManager::Instance().PlaySFX(_sfxSlotOut);
    _userMatchPoolPanel->Close();
}

// While a unit is picked, only the selected row, the pool and the bottom bar stand out of the dim layer.
void UserMatchPopup::ShowPicking(bool isPicking) {
    dimmed->SetActive(isPicking);
    SelectedRow().HighLight(isPicking);
    _userMatchPoolPanel->Highlight(isPicking);
    _canvasBot->SetEnabled(isPicking);
    _matchPanel->SetActive(!isPicking);
    _scrollRect->SetInteractable(!isPicking);
}

void UserMatchPopup::OnPoolClosed() {
    ShowPicking(false);
    OnRefresh();
}

void UserMatchPopup::OnRowAuto() { _userMatchPoolPanel->Close(); }

void UserMatchPopup::Ask(std::string_view textKey, Callback onYes) {
    PopupUtil::ShowMessage({
        .type = eCommonPopupType::COMMON,
        .title = GString::Get("UI_Notify"),
        .message = GString::Get(textKey),
        .onYes =
            [self = Ref(this), onYes = std::move(onYes)] {
                // The popup may outlive this window; its answer is then dropped.
                if (self) onYes();
            },
    });
    // Needs the message to be open already, because the popup is looked up among the opened
    // windows.
    UIManager::Instance().GetOpened<CommonPopup>()->Owner().GetOrAdd<Canvas>()->sortingOrder = kQuestionSortingOrder;
}
