/*
 * Builds the lineup window and keeps its totals and buttons in step with the profile. Show opens
 * it and hands over the number of rounds, Setup makes one row per round and connects the pool, the
 * buttons and the league parts, and OnRefresh redraws everything from the rows. Rows and pool
 * report taps through events, which end in the window's OnSelect overloads. The rows have to exist
 * before the first refresh, as power and empty slots are summed over them.
 */
#include "ladder/league/lineup/user_match_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/core/text_format.h"
#include "engine/render/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ladder/league/entry/user_match_button.h"
#include "ladder/league/entry/user_match_price_info.h"
#include "ladder/league/entry/user_match_reward_info.h"
#include "ladder/league/lineup/user_match_pool_panel.h"
#include "ladder/league/lineup/user_match_team_edit_item.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchPopup);

Ref<UserMatchPopup> UserMatchPopup::Show(int roundMax, bool isTeamEditOnly) {
    // A window that is already open is returned as it is, and both arguments are ignored. Setting
    // it up again would append a second set of rows.
    if (const Ref<UserMatchPopup> open = UIManager::Instance().GetOpened<UserMatchPopup>()) return open;
    const Ref<UserMatchPopup> window = UIManager::Instance().Open<UserMatchPopup>();
    // Setup reads the number of rounds for the rows and the league parts, so it has to be in place
    // by then.
    window->roundMax = roundMax;
    window->Setup(isTeamEditOnly);
    return window;
}

void UserMatchPopup::Fields(FieldVisitor& field) {
    field("_scrollRect", _scrollRect);
    field("_pTeamItem", _pTeamItem);
    field("_userMatchPoolPanel", _userMatchPoolPanel);
    field("_matchPanel", _matchPanel);
    field("dimmed", dimmed);
    field("_canvasBot", _canvasBot);
    field("btnClose", btnClose);
    field("btnAuto", btnAuto);
    field("btnEmpty", btnEmpty);
    field("lblPower", lblPower);
    field("_lblGem1", _lblGem1);
    field("_lblGem2", _lblGem2);
    // These four may be absent from a layout, which is why each is tested for null before use.
    field.Optional("_btnGem", _btnGem);
    field.Optional("userMatchButton", userMatchButton);
    field.Optional("_rewardInfo", _rewardInfo);
    field.Optional("priceInfo", priceInfo);
    field("_userMatchObjList", _userMatchObjList);
    field("_sfxError", _sfxError);
    field("_sfxTeamComplate", _sfxTeamComplate);
    field("_sfxSlotIn", _sfxSlotIn);
    field("_sfxSlotOut", _sfxSlotOut);
}

void UserMatchPopup::Setup(bool isTeamEditOnly) {
    _isTeamEditOnly = isTeamEditOnly;
    for (int teamIdx = 0; teamIdx < roundMax; ++teamIdx) AddRow(teamIdx);

    _matchPanel->SetActive(true);
    _userMatchPoolPanel->Setup();
    // OnSelect is overloaded; the lambda picks the version that takes a unit.
    _userMatchPoolPanel->onSelect.Set(this, [this](int unitIdx) { OnSelect(unitIdx); });
    _userMatchPoolPanel->onClose.Set(this, &UserMatchPopup::OnPoolClosed);
    btnClose->onClick.Set(this, &UserMatchPopup::BackkeyAction);
    btnAuto->onClick.Set(this, &UserMatchPopup::Auto);
    btnEmpty->onClick.Set(this, &UserMatchPopup::Empty);
    // This must precede the refresh: until its own Setup has run, the price panel holds type 0 and
    // would refresh the ticket counter even for a league paid with energy.
    SetupLeagueParts();
    OnRefresh();
}

void UserMatchPopup::AddRow(int teamIdx) {
    const Ref<UserMatchTeamEditItem> row = _pTeamItem->Clone(_scrollRect->content)->Get<UserMatchTeamEditItem>();
    row->onSelect.Add(this, [this](int team, ePositionType position) { OnSelect(team, position); });
    row->onAuto.Add(this, &UserMatchPopup::OnRowAuto);
    // The row learns its team before its Setup runs.
    row->teamIdx = teamIdx;
    row->Setup(roundMax);
    _teamItems.push_back(row);
}

void UserMatchPopup::SetupLeagueParts() {
    if (userMatchButton) userMatchButton->Setup(roundMax);
    if (_rewardInfo) _rewardInfo->Setup(roundMax);
    if (priceInfo) priceInfo->Setup(roundMax);
    if (_btnGem) _btnGem->onClick.Set(this, [] { ShopPopup::Show(ShopPopup::kGemTab); });
}

// Each row is refreshed before its power is read, so the total matches what the rows show.
void UserMatchPopup::OnRefresh() {
    int power = 0;
    for (const Ref<UserMatchTeamEditItem>& row : _teamItems) {
        row->Refresh();
        power += row->Power();
    }
    // A row's refresh hides its cursor.
    if (dimmed->Active()) SelectedRow().Cursor(_positionType);
    if (priceInfo) priceInfo->Refresh();

    const std::string gems = FormatNumber(GameManager::Instance().userInfo().GetGem(), "N0");
    _lblGem1->SetText(gems);
    _lblGem2->SetText(gems);
    lblPower->SetText(std::to_string(power));
    RefreshLineupButtons();
    // The ladder's lineup has no entry to sell or pay, so the league's objects are hidden again on
    // every refresh.
    if (!_isTeamEditOnly) return;
    for (const Ref<Object>& leaguePart : _userMatchObjList) leaguePart->SetActive(false);
}

// Filling needs at least one empty slot, and emptying needs at least one unit. With 3 rows the
// second button goes dead at 3 times kPositionCount empty slots, which takes each row to hold
// exactly kPositionCount of them.
void UserMatchPopup::RefreshLineupButtons() {
    ptrdiff_t emptySlots = 0;
    for (const auto& row : _teamItems) emptySlots += std::ranges::count(row->Slots(), UserInfo::kNoUnit);
    btnAuto->SetInteractable(emptySlots > 0);
    btnEmpty->SetInteractable(emptySlots < std::ssize(_teamItems) * kPositionCount);
}

// The close button comes through here too, so both ways out run the callback, and it runs after
// Close has been called.
void UserMatchPopup::BackkeyAction() {
    Close();
    RunIfSet(onClose);
}
