/*
 * Draws one member of the team: texts, badges and the dressed model. Show redraws what depends on
 * the unit, ShowSelection sets the frame, the lock and the model's tint, and PlayMotion runs an
 * animation. None of them remembers a unit or a selection, so the caller passes these in on each
 * redraw. The references in Fields must be bound before any of the three is called.
 */
#include "lobby/main/member_view.h"

#include <array>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/button.h"
#include "lobby/units/unit_grade.h"
#include "lobby/units/unit_sprites.h"
#include "match/costume/costume.h"

REGISTER_COMPONENT(MemberView);

void MemberView::Fields(FieldVisitor& field) {
    field("button", button);
    field("model", model);
    field("imgSelect", imgSelect);
    field("imgLock", imgLock);
    field("pnlFxUpgrade", pnlFxUpgrade);
    field("imgGrade", imgGrade);
    field("imgPosition", imgPosition);
    field("imgFace", imgFace);
    field("imgFaceBg", imgFaceBg);
    field("lblPoint", lblPoint);
    field("lblName", lblName);
    field("dimTint", dimTint);
}

void MemberView::Show(UserUnitInfo& unit, int power, bool canGradeUp) {
    lblPoint->SetText(std::to_string(power));
    lblName->SetText(unit.name());
    imgGrade->SetSprite(GradeBadge(ShownGrade(unit)));
    imgFaceBg->SetSprite(GradeBackground(ShownGrade(unit)));
    imgFace->SetSprite(UnitFace(unit.unitData()));
    imgPosition->SetSprite(PositionBadge(unit.positionType()));
    pnlFxUpgrade->SetActive(canGradeUp);
    model->SetCostume(unit.idx, unit.cosInfo());
}

void MemberView::ShowSelection(bool isSelected, bool isDimmed) {
    imgSelect->SetActive(isSelected);
    imgLock->SetActive(isDimmed);
    // The plain colour has to be set again as well, or a model once dimmed would keep its tint.
    model->View().color = isDimmed ? dimTint : Color();
}

void MemberView::PlayMotion() {
    static constexpr std::array kMotions{"btn_motion_01", "btn_motion_02", "btn_motion_03"};
    // The motion is picked at random and plays once; the idle queued behind it loops, so the model
    // does not stop on the last pose.
    model->GetSkeleton().Play(SharedRandom().Pick(kMotions), false);
    model->GetSkeleton().Queue("idle", true);
}
