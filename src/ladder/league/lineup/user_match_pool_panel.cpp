/*
 * Lists the owned units of one position as cards and passes a tap on a card up to the window. A
 * tap travels from the card's onSelect through the panel's OnSelect to the panel's own event, with
 * the unit's index as its value. SetPositionType only records the choice; the cards change at the
 * next Refresh, which destroys them all and clones new ones. The rebuild flag decides whether that
 * Refresh also resets the scroll position.
 */
#include "ladder/league/lineup/user_match_pool_panel.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/render/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/units/frame_item.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(UserMatchUnitItem);
REGISTER_COMPONENT(UserMatchPoolPanel);

namespace {

// The pointers lead into the profile's own list, so they hold only until that list changes;
// Refresh uses them up at once. The sort is stable: powers 50, 80, 80 become 80, 80, 50, with the
// two equal units still in profile order.
std::vector<const UserUnitInfo*> OwnedByPower(ePositionType position) {
    std::vector<const UserUnitInfo*> units;
    for (const UserUnitInfo& unit : GameManager::Instance().userInfo().userUnitInfos) {
        if (unit.isOwned && unit.positionType() == position) units.push_back(&unit);
    }
    std::ranges::stable_sort(units, std::greater(), &UserUnitInfo::power);
    return units;
}

}  // namespace

void UserMatchUnitItem::Fields(FieldVisitor& field) {
    field("_frameItem", _frameItem);
    field("_lblName", _lblName);
    field("_lblPower", _lblPower);
    field("_lblATK", _lblATK);
    field("_lblDEF", _lblDEF);
    field("_lblJMP", _lblJMP);
    field("_lblSPD", _lblSPD);
    field("_btnSelect", _btnSelect);
    field("_imaAlready", _imaAlready);
    field("_lblAlready", _lblAlready);
}

// Set unitIdx before this call, because Refresh looks the unit up at once and dereferences the
// result. The index has to belong to a unit in the profile.
void UserMatchUnitItem::Setup() {
    _btnSelect->onClick.Set(this, [this] { onSelect.Raise(unitIdx); });
    Refresh();
}

void UserMatchUnitItem::Refresh() {
    UserInfo& profile = GameManager::Instance().userInfo();
    const UserUnitInfo& unit = *profile.GetUnitInfo(unitIdx);
    _frameItem->SetData(unit, true);
    _lblName->SetText(unit.name());
    _lblPower->SetText(std::to_string(unit.power()));
    _lblATK->SetText(std::to_string(unit.atk()));
    _lblDEF->SetText(std::to_string(unit.def()));
    _lblJMP->SetText(std::to_string(unit.jmp()));
    _lblSPD->SetText(std::to_string(unit.spd()));
    _imaAlready->SetActive(profile.IsAlreadyTeams(unitIdx));
    // Teams are counted from 0 in the profile and from 1 on screen, so team 0 reads as 1.
    _lblAlready->SetText(FormatText(GString::Get("UI_UserMatch_Already"), profile.GetAlreadyTeams(unitIdx).team + 1));
}

void UserMatchPoolPanel::Fields(FieldVisitor& field) {
    field("_imgWS", _imgWS);
    field("_imgMB", _imgMB);
    field("_imgSE", _imgSE);
    field("_btnClose", _btnClose);
    field("_scrollRect", _scrollRect);
    field("_canvas", _canvas);
    field("_pUnitItem", _pUnitItem);
}

void UserMatchPoolPanel::Setup() {
    _btnClose->onClick.Set(this, &UserMatchPoolPanel::Close);
    _isRebuild = true;
}

void UserMatchPoolPanel::SetPositionType(ePositionType position) {
    _positionType = position;
    _isRebuild = true;
}

void UserMatchPoolPanel::Refresh() {
    _imgWS->SetActive(_positionType == ePositionType::WS);
    _imgMB->SetActive(_positionType == ePositionType::MB);
    _imgSE->SetActive(_positionType == ePositionType::S);

    // The exchange empties the member list before the loop, so the new cards are added to a list
    // without any of the old ones.
    for (const Ref<UserMatchUnitItem>& card : std::exchange(_unitItems, {})) {
        // It lives to the end of the frame, and must not take up room until then.
        card->Owner().SetActive(false);
        card->Owner().Destroy();
    }
    for (const UserUnitInfo* unit : OwnedByPower(_positionType)) AddCard(unit->idx);
    // The flag is used up here. A further Refresh for the same position, as after a change in the
    // lineup, leaves the list where the player had scrolled it.
    if (std::exchange(_isRebuild, false)) _scrollRect->SetProgress(0);
}

void UserMatchPoolPanel::AddCard(int unitIdx) {
    const Ref<UserMatchUnitItem> card = _pUnitItem->Clone(_scrollRect->content)->Get<UserMatchUnitItem>();
    // The index goes in before Setup, which already fills the card from it.
    card->unitIdx = unitIdx;
    card->onSelect.Add(this, &UserMatchPoolPanel::OnSelect);
    card->Setup();
    _unitItems.push_back(card);
}

void UserMatchPoolPanel::Close() {
    // Listeners run while the panel is still active; it is hidden only afterwards.
    onClose.Raise();
    Owner().SetActive(false);
    // The next Refresh will scroll back to the start, even for the same position.
    _isRebuild = true;
}

void UserMatchPoolPanel::Highlight(bool on) { _canvas->SetEnabled(on); }
