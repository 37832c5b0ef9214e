/*
 * Draws a grade-up as two gauges, before and after, from values that the caller hands in.
 * `SetData` reads a table just for the face, so the first gauge stays right although the profile
 * has already changed.
 */
#include "lobby/units/unit_grade_up_popup.h"

#include <algorithm>

#include "data/data_manager_qd.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/units/unit_sprites.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UnitGradeUpPopup);

namespace {

float FillOf(const GradeProgress& progress) {
    // A grade that asks for no pieces counts as full, which also avoids a division by zero.
    if (progress.maxPoint == 0) return 1;
    // 5 of 20 pieces give 0.25, and 30 of 20 are held at 1.
    return std::clamp(static_cast<float>(progress.point) / static_cast<float>(progress.maxPoint), 0.0f, 1.0f);
}

std::string TextOf(const GradeProgress& progress) { return FormatText("{0} / {1}", progress.point, progress.maxPoint); }

}  // namespace

void UnitGradeUpPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("imgFace", imgFace);
    field("imgGaugeOut", imgGaugeOut);
    field("lblGaugeOut", lblGaugeOut);
    field("imgGradeOut", imgGradeOut);
    field("imgGaugeIn", imgGaugeIn);
    field("lblGaugeIn", lblGaugeIn);
    field("lblGaugeInMAX", lblGaugeInMAX);
    field("imgGradeIn", imgGradeIn);
}

void UnitGradeUpPopup::Init() { btnClose->onClick.Add(this, &UnitGradeUpPopup::Close); }

void UnitGradeUpPopup::OnClose() { UIManager::Instance().Refresh(); }

void UnitGradeUpPopup::BackkeyAction() {
    // The back key works only while the close button is shown, so hiding the button also blocks
    // the key.
    if (btnClose->Owner().Active()) Close();
}

void UnitGradeUpPopup::SetData(int unitIdx, const GradeProgress& prev, const GradeProgress& now) {
    imgFace->SetSprite(UnitThumbnail(DataManagerQD::GetTable<UnitData>().At(unitIdx)));

    imgGaugeOut->fillAmount = FillOf(prev);
    lblGaugeOut->SetText(prev.grade == eGrade::SSS ? "MAX" : TextOf(prev));
    imgGradeOut->SetSprite(GradeBadge(prev.grade));

    const bool isTop = now.grade == eGrade::SSS;
    imgGaugeIn->fillAmount = FillOf(now);
    lblGaugeIn->SetText(TextOf(now));
    // The side after the raise has two objects, the count and the MAX mark, and shows one of them.
    // The side before has a single label that takes either text.
    lblGaugeIn->Owner().SetActive(!isTop);
    lblGaugeInMAX->SetActive(isTop);
    imgGradeIn->SetSprite(GradeBadge(now.grade));
}
