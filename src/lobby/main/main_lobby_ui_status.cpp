// The lobby's status panel: stats bought step by step or as a plan, their reset, and the grade-up.
#include <algorithm>

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/status/stat_row.h"
#include "lobby/units/grade_up_block.h"
#include "lobby/units/unit_grade.h"
#include "lobby/units/unit_sprites.h"
#include "profile/user_info.h"

namespace {

// Stat points in one level. The planning and buying code moves a stat by this amount, and totals
// counted in levels are multiplied by it for display.
constexpr int kStep = UserUnitInfo::kStatStep;
constexpr float kQuickSeconds = 0.1f;
constexpr float kSlowSeconds = 0.5f;

// A price below zero is shown as 0; only the text is clamped, not the value that the callers
// compare with the gold.
std::string PriceText(int price) { return FormatNumber(std::max(price, 0), "N0"); }

}  // namespace

void MainLobbyUI::StatusFields(FieldVisitor& field) {
    field("statRows", statRows);
    field("lblStatusName", lblStatusName);
    field("lblTotalPower", lblTotalPower);
    field("lblStatusUpPrice", lblStatusUpPrice);
    field("lblResetPrice", lblResetPrice);
    field("lblCharacterStatusPrice_A", lblCharacterStatusPrice_A);
    field("imgFace", imgFace);
    field("btnStatusUpConfirm", btnStatusUpConfirm);
    field("btnReset", btnReset);
    field("gradeUp", gradeUp);
}

void MainLobbyUI::Setup_Status() {
    for (const eStatusType stat : MembersOf<eStatusType>()) {
        StatRow& row = *statRows.at(ToInt(stat));
        row.btnUp->onClick.Add(this, [this, stat] { PlanStep(stat, +1); });
        row.btnDown->onClick.Add(this, [this, stat] { PlanStep(stat, -1); });
        // This button buys one step at once, while the two above only change the plan, which costs
        // nothing until btnStatusUpConfirm is pressed.
        row.btnUp_A->onClick.Add(this, [this, stat] { BuyStep(stat); });
    }
    btnStatusUpConfirm->onClick.Add(this, &MainLobbyUI::BuyPlan);
    btnReset->onClick.Add(this, &MainLobbyUI::ResetStats);
    gradeUp->btnGradeUp->onClick.Add(this, [this] {
        // The lobby is redrawn through the callback, as the grade-up itself is left to
        // GradeUpBlock.
        if (const UserUnitInfo* unit = unitInfo()) GradeUpBlock::GradeUp(unit->idx, [this] { OnRefresh(); });
    });
}

void MainLobbyUI::Refresh_Status() {
    // Asked first, because it also drops a plan that belongs to another unit. Everything below may
    // then take targetStatus as this unit's plan.
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;

    lblStatusName->SetText(unit->name());
    imgFace->SetSprite(UnitThumbnail(unit->unitData()));
    for (const eStatusType stat : MembersOf<eStatusType>()) {
        // The text key joins the position and the stat, so a stat can have a different name for
        // each position. A WS unit's keys begin with "WS_STATUS_".
        const std::string key = FormatText("{0}_STATUS_{1}", NameOf(unit->positionType()), NameOf(stat));
        statRows[ToInt(stat)]->lblName->SetText(GString::Get(key));
    }
    Refresh_StatPlan(*unit);
    Refresh_OneStep(*unit);
    gradeUp->Show(*unit);
    Refresh_StatPrices(*unit);
    Refresh_Abilities(*unit);
}

void MainLobbyUI::Refresh_StatPlan(const UserUnitInfo& unit) {
    const UnitGradeData& grade = ShownGradeRow(unit);
    // The level that the unit would have with the plan bought. Label and limits use it, so they
    // react to each planned step before any gold is spent.
    const int targetLevel = unit.GetStatUpLevel(targetStatus);
    lblTotalPower->SetText(FormatText("{0}/{1}", targetLevel * kStep, grade.Stat_max_level * kStep));
    lblTotalPower->color = StatRow::PlanColor(targetLevel != unit.GetStatUpLevel());

    // A planned step moves the bars in 0.1 seconds, any other redraw in 0.5. The flash is due only
    // after BuyPlan.
    StatRow::Motion motion{.seconds = isStatusUp ? kQuickSeconds : kSlowSeconds, .isFlashDue = isStatusUpConfirm};
    for (const eStatusType stat : MembersOf<eStatusType>()) {
        StatRow& row = *statRows[ToInt(stat)];
        const int target = targetStatus[ToInt(stat)];
        // Two limits apply: the cap of the single stat and the cap on the total level. A stat
        // below its own cap still cannot rise once the plan has used up all levels.
        row.btnUp->SetInteractable(target < grade.Stat_max && targetLevel < grade.Stat_max_level);
        // The plan can be taken back only as far as the stats that the unit already has; bought
        // points are returned by ResetStats alone.
        row.btnDown->SetInteractable(unit.Stat(stat) < target);
        row.ShowPlan(unit.Stat(stat), target, grade.Stat_max, motion);
    }
    // Both flags count for one redraw. Left set, they would make later redraws quick or flash
    // again.
    isStatusUp = false;
    isStatusUpConfirm = false;
}

void MainLobbyUI::Refresh_OneStep(const UserUnitInfo& unit) {
    const UnitGradeData& grade = ShownGradeRow(unit);
    const bool isOpen = unit.GetStatUpLevel() < grade.Stat_max_level;
    int raised = 0;
    // Points above the grade's base set the price, which grows by Stat_add_cost with each step. If
    // a step were 10 points and the cost 100, 20 raised points would give 100 * (30 / 10) = 300.
    for (const eStatusType stat : MembersOf<eStatusType>()) raised += unit.Stat(stat) - grade.Stat_basic;
    // Integer division rounds towards zero, so stats below the grade's base can make the price 0 or less.
    const int price = grade.Stat_add_cost * ((raised + kStep) / kStep);
    lblCharacterStatusPrice_A->SetText(isOpen ? PriceText(price) : "-");
    for (const eStatusType stat : MembersOf<eStatusType>()) {
        statRows[ToInt(stat)]->ShowOneStep(unit.Stat(stat), grade.Stat_max, isOpen, userInfo().GetGold() >= price);
    }
}

void MainLobbyUI::Refresh_StatPrices(const UserUnitInfo& unit) {
    // True only asks whether the reset is possible; ResetStats passes false to do it.
    btnReset->SetInteractable(userInfo().UnitInfo_StatReset(unit.idx, true));
    lblResetPrice->SetText(PriceText(DataManager::Instance().meta_unitStatusResetPrice));

    const int cost = userInfo().UnitInfo_StatUp_Cost(unit.idx, targetStatus);
    // A plan equal to the present stats has nothing to buy, so a cost of 0 keeps the button off
    // however much gold there is.
    btnStatusUpConfirm->SetInteractable(cost > 0 && userInfo().GetGold() >= cost);
    lblStatusUpPrice->SetText(PriceText(cost));
}

// Starts a plan that equals the unit's present stats. The idx, stats and grade are noted beside
// it, so that a later change of any of them can be told from a planned step.
void MainLobbyUI::ResetPlan(const UserUnitInfo& unit) {
    unitIdx = unit.idx;
    plannedFrom = unit.status;
    plannedGrade = unit.grade;
    targetStatus = unit.status;
}

void MainLobbyUI::PlanStep(eStatusType stat, int direction) {
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    const UnitGradeData& grade = ShownGradeRow(*unit);
    // Taken after unitInfo(), which may replace the whole plan and would leave an earlier
    // reference dangling.
    int& target = targetStatus[ToInt(stat)];
    if (direction > 0 ? target >= grade.Stat_max : target <= grade.Stat_basic) return;
    target += direction * kStep;
    // Set before the redraw, which reads the flag and clears it.
    isStatusUp = true;
    OnRefresh();
}

void MainLobbyUI::BuyPlan() {
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    userInfo().UnitInfo_StatUp(unit->idx, targetStatus, false);
    isStatusUpConfirm = true;
    SaveAndRefresh();
}

// Buys only what its price label shows, whatever is planned besides.
void MainLobbyUI::BuyStep(eStatusType stat) {
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    // A copy, so the unit's own stats change only if the profile accepts the purchase. A refusal
    // below ends without a save or a flash.
    std::vector<int> raised = unit->status;
    raised[ToInt(stat)] += kStep;
    if (!userInfo().UnitInfo_StatUp(unit->idx, raised, false)) return;
    SaveAndRefresh();
    // Comes after the redraw, so that the flash runs on a row that already shows the new value.
    statRows[ToInt(stat)]->FlashOneStep();
}

void MainLobbyUI::ResetStats() {
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    userInfo().UnitInfo_StatReset(unit->idx, false);
    // Must follow the reset, because it copies the unit's stats; before it, the plan would still
    // hold the old ones.
    ResetPlan(*unit);
    SaveAndRefresh();
}
