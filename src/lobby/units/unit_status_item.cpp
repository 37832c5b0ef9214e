/*
 * Fills a roster row for one unit and answers its two buttons. `Setup` has to come first, since
 * the rest looks the record up by the index it stores. The row keeps no copy of the unit: a press
 * changes the profile and then asks for a redraw.
 */
#include "lobby/units/unit_status_item.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/draw/gacha_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/units/frame_item.h"
#include "lobby/units/unit_grade.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UnitStatusItem);

namespace {

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

int ShownPower(const UserUnitInfo& unit) {
    const bool isInTeam = std::ranges::count(Profile().GetTeamIdx(), unit.idx) > 0;
    // A team member shows the power that the lobby works out for members, any other unit its own.
    return isInTeam ? MainLobbyUI::MemberPower(unit) : unit.power();
}

}  // namespace

void UnitStatusItem::Fields(FieldVisitor& field) {
    field("frameItem", frameItem);
    field("lblPower", lblPower);
    field("lblDesc_Profile", lblDesc_Profile);
    field("lblPiece", lblPiece);
    field("lblPoints", lblPoints);
    field("btnLock", btnLock);
    field("btnChange", btnChange);
}

// The index must name a unit that has a record; it is -1 until `Setup`.
const UserUnitInfo& UnitStatusItem::UnitInfo() const { return *Profile().GetUnitInfo(unitIdx); }

void UnitStatusItem::Setup(int idx) {
    unitIdx = idx;
    Setup_Button();
    Setup_Elements();
}

void UnitStatusItem::Setup_Button() {
    btnChange->onClick.Set(this, &UnitStatusItem::OnClick_btn_Change);
    btnLock->onClick.Set(this, &UnitStatusItem::OnClick_btn_Lock);
}

void UnitStatusItem::Setup_Elements() {
    const UserUnitInfo& unit = UnitInfo();
    lblPower->SetText(std::to_string(ShownPower(unit)));
    lblDesc_Profile->SetText(unit.name());
    for (const eStatusType stat : MembersOf<eStatusType>()) {
        // There must be a label for every stat, since the enum's number picks it.
        lblPoints.at(ToInt(stat))->SetText(std::to_string(unit.Stat(stat)));
    }
    lblPiece->SetText(std::to_string(unit.piece));
    // The lock button appears only for a unit that is not owned, and the change button can be
    // pressed only for one that is.
    btnLock->Owner().SetActive(!unit.isOwned);
    btnChange->SetInteractable(unit.isOwned);

    // Looks at pieces and not at the price: with 20 needed, 20 held light the mark and 19 do not.
    frameItem->fxUpgradeAble->SetActive(unit.grade != eGrade::SSS && unit.piece >= ShownGradeRow(unit).Piece);
    // Cards start with this off; the roster's card is one whose window may act.
    frameItem->isFrameInteract = true;
    frameItem->Refresh(unit, true);
}

void UnitStatusItem::OnClick_btn_Change() {
    Profile().SetTeamIdx(unitIdx);
    GameManager::Instance().Save();
    MainLobbyUI::RefreshIfOpen();
}

void UnitStatusItem::OnClick_btn_Lock() {
    // With the developer switch on, the press grants the unit itself and skips the question.
    if (CheatManager::Instance().unitFree_Passive) {
        Profile().AddMoney({eMoneyType::UNIT, unitIdx}, 1);
        UIManager::Instance().Refresh();
        return;
    }
    PopupUtil::Ask(GString::Get("UI_GetUnit_Exception"), [] { UIManager::Instance().Open<GachaPopup>(); });
}
