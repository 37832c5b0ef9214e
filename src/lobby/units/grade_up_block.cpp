/*
 * Fills the widgets that offer a unit's next grade and carries out the press of their button.
 * `Show` works from the grade that windows show, so a unit with no grade set is drawn at its
 * starting grade. `GradeUp` is static and touches no widgets: it finds the unit in the profile by
 * index, tries the raise, and then opens the result window or, with the developer switch on,
 * grants pieces. It ends by saving in either case.
 */
#include "lobby/units/grade_up_block.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/units/unit_grade.h"
#include "lobby/units/unit_grade_up_popup.h"
#include "lobby/units/unit_sprites.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(GradeUpBlock);

namespace {

constexpr int kFreePieces = 10;

GradeProgress ProgressOf(const UserUnitInfo& unit) { return {unit.grade, unit.piece, ShownGradeRow(unit).Piece}; }

}  // namespace

void GradeUpBlock::Fields(FieldVisitor& field) {
    field("btnGradeUp", btnGradeUp);
    field("imgGradePanel", imgGradePanel);
    field("pnlGradeUpMax", pnlGradeUpMax);
    field("imgGradeBefore", imgGradeBefore);
    field("imgGradeAfter", imgGradeAfter);
    field("imgGauge_GradeUp", imgGauge_GradeUp);
    field("lblPoint_GradeUp", lblPoint_GradeUp);
    field("lblPrice_GradeUp", lblPrice_GradeUp);
}

void GradeUpBlock::Show(const UserUnitInfo& unit) {
    const eGrade grade = ShownGrade(unit);
    const UnitGradeData& row = ShownGradeRow(unit);
    const bool isTop = grade == eGrade::SSS;

    imgGradePanel->SetActive(!isTop);
    pnlGradeUpMax->SetActive(isTop);
    imgGradeBefore->SetSprite(GradeBadge(grade));
    // The step is held at SSS, so the top grade gets its own badge on both sides.
    imgGradeAfter->SetSprite(GradeBadge(std::min(static_cast<eGrade>(ToInt(grade) + 1), eGrade::SSS)));

    lblPoint_GradeUp->SetText(isTop ? "MAX" : FormatText("{0}/{1}", unit.piece, row.Piece));
    lblPrice_GradeUp->SetText(isTop ? "MAX" : FormatNumber(row.Gradeup_cost, "N0"));
    imgGauge_GradeUp->Owner().SetActive(!isTop);
    // With 15 of 20 pieces the gauge stands at 0.75. The top grade skips the division.
    imgGauge_GradeUp->fillAmount = isTop ? 1 : static_cast<float>(unit.piece) / static_cast<float>(row.Piece);

    const bool isPossible = GameManager::Instance().userInfo().UnitInfo_GradeUp(unit.idx, true);
    btnGradeUp->Owner().SetActive(!isTop);
    // The switch keeps the button pressable without a possible raise, because `GradeUp` then
    // answers with pieces.
    btnGradeUp->SetInteractable(isPossible || CheatManager::Instance().unitFree_Passive);
}

void GradeUpBlock::GradeUp(int unitIdx, Callback onPiecesGranted) {
    UserInfo& profile = GameManager::Instance().userInfo();
    const UserUnitInfo& unit = *profile.GetUnitInfo(unitIdx);
    // Copied before the raise: `unit` refers to the live record and reads the new grade
    // afterwards.
    const GradeProgress before = ProgressOf(unit);

    if (profile.UnitInfo_GradeUp(unitIdx, false)) {
        UIManager::Instance().Open<UnitGradeUpPopup>()->SetData(unitIdx, before, ProgressOf(unit));
        SoundManager::Instance().PlaySFX("gradeUp");
    } else if (CheatManager::Instance().unitFree_Passive) {
        profile.AddMoney({eMoneyType::UNIT_PIECE, unitIdx}, kFreePieces);
        onPiecesGranted();
    }
    GameManager::Instance().Save();
}
