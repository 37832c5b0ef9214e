/*
 * Draws a unit's card from its index and grade, and opens the grade window on a press. SetData
 * wraps its values in a temporary unit for Refresh, which records the index and grade and skips
 * the drawing if nothing on the card would change. OpenGradeUp works from that record, so a press
 * before the first Refresh does nothing.
 */
#include "lobby/units/frame_item.h"

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "lobby/units/grade_up_popup.h"
#include "lobby/units/unit_sprites.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(FrameItem);

void FrameItem::Fields(FieldVisitor& field) {
    field("imgFrame", imgFrame);
    field("imgFace", imgFace);
    field("imgGradeFrame", imgGradeFrame);
    field("imgGrade", imgGrade);
    field("imgPosition", imgPosition);
    field("lblName", lblName);
    field("imgDisable", imgDisable);
    field("fxUpgradeAble", fxUpgradeAble);
    field("isFrameInteract", isFrameInteract);
    // A card may lack these three, so each use of them is guarded.
    field.Optional("imgPlate", imgPlate);
    field.Optional("pnlBadge", pnlBadge);
    field.Optional("btnThis", btnThis);
}

void FrameItem::OnCreate() {
    if (btnThis) btnThis->onClick.Add(this, [this] { OpenGradeUp(); });
}

void FrameItem::SetData(int unitIdx, eGrade grade, bool active) {
    UserUnitInfo unit(unitIdx);
    unit.grade = grade;
    Refresh(unit, active);
}

void FrameItem::Refresh(const UserUnitInfo& unit, bool active) {
    // An index without a row still gives a card, with the grade's sprites but an empty name, face
    // and position.
    const UnitData* row = DataManagerQD::GetTable<UnitData>().Find(unit.idx);
    const std::string name = row ? GString::Get(row->Name) : "";
    // Compares only the index and grade, since the card draws nothing else of the unit itself.
    const bool isShown = unitInfo && unitInfo->idx == unit.idx && unitInfo->grade == unit.grade;
    // The name differs after a change of language.
    if (isShown && isActive == active && lblName->Text() == name) return;

    // Builds a new record, so nothing but the index and grade is carried over from `unit`.
    unitInfo.emplace(unit.idx).grade = unit.grade;
    isActive = active;

    imgFrame->SetSprite(GradeBackground(unit.grade));
    imgGradeFrame->SetSprite(GradeFrame(unit.grade));
    imgGrade->SetSprite(GradeBadge(unit.grade));
    if (imgPlate) imgPlate->SetSprite(GradePlate(unit.grade));
    imgFace->SetSprite(row ? UnitFace(*row) : Sprite());
    imgPosition->SetSprite(row ? PositionBadge(row->PositionType) : Sprite());
    lblName->SetText(name);
    imgDisable->SetActive(!isActive);
    // Each redraw hides the badge, while the early return above leaves it alone. Code that wants
    // it on show has to turn it on after Refresh.
    if (pnlBadge) pnlBadge->SetActive(false);
}

void FrameItem::OpenGradeUp() const {
    if (!unitInfo || !DataManagerQD::GetTable<UnitData>().Find(unitInfo->idx)) return;
    const auto popup = UIManager::Instance().Open<GradeUpPopup>(UI::Popup, {.path = GradeUpPopup::kPath});
    // A card with `isFrameInteract` off still opens the window, but in visual mode.
    popup->isVisualMode = !isFrameInteract;
    popup->Setup(unitInfo->idx);
}
