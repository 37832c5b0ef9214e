/*
 * Lays out the tables that turn stats into levels, speeds and hit points. Rows stay in the order
 * of the text, since each is appended as it is read, and lookups that take the first matching row
 * depend on that order. Nothing here checks that ranges join up or that thresholds ascend.
 */
#include "data/tables/stat_rows.h"

#include "data/tables/column_visitor.h"

void StatAttackData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("StatusMin", StatusMin);
    column("StatusMax", StatusMax);
    column("Serve_ActionType", Serve_ActionType);
    column("JumpServe_ActionType", JumpServe_ActionType);
    column("JumpSpikeServe_ActionType", JumpSpikeServe_ActionType);
    column("SpikeNormal_ActionType", SpikeNormal_ActionType);
    column("SpikeNet_ActionType", SpikeNet_ActionType);
    column("SpikePaint_ActionType", SpikePaint_ActionType);
}

void StatDefenseData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("StatusMin", StatusMin);
    column("StatusMax", StatusMax);
}

// Toss is text between integer and float cells, so it accepts whatever stands in its place. A
// shifted row fails only at a number cell that cannot be parsed, or when the cells run out.
void StatJumpData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("StatusMin", StatusMin);
    column("StatusMax", StatusMax);
    column("Toss", Toss);
    column("JumpPow", JumpPow);
    column("BlockMaxJumpPow", BlockMaxJumpPow);
}

void StatSpeedData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("StatusMin", StatusMin);
    column("StatusMax", StatusMax);
    column("MoveSpd", MoveSpd);
}

void StatDefRateData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    // The bounds are differences of levels and may be negative: both "-3" and "+3" parse.
    column("CompMin", CompMin);
    column("CompMax", CompMax);
    // Part of the row's key, not a weight: the same range of differences can occur once for each
    // state of the team's hit points.
    column("HpType", HpType);
    column("ReceiveBall1_Lv1_Rate", ReceiveBall1_Lv1_Rate);
    column("ReceiveBall1_Lv2_Rate", ReceiveBall1_Lv2_Rate);
    column("ReceiveBall1_Lv3_Rate", ReceiveBall1_Lv3_Rate);
    column("Receive_Out", Receive_Out);
    column("SlidingDamage", SlidingDamage);
}

void TechniqueInfo::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Technique", Technique);
    column("AddIdx", AddIdx);
}

void SlidingInfo::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Hp", Hp);
    column("Down", Down);
}

// A row gives only the lower end of its range, so where it stops depends on the rows around it.
void BlockingcollatorData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("DefenseStatusMin", DefenseStatusMin);
    column("Handcollator", Handcollator);
    column("cylinderXcollator", cylinderXcollator);
    column("cylinderYcollator", cylinderYcollator);
}

void AttackTeamHPData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("SAttackStatus", SAttackStatus);
    column("Recovery_win", Recovery_win);
    column("Recovery_Lose", Recovery_Lose);
}

void JumpTeamHPmaxData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("SJumpStatus", SJumpStatus);
    column("Maxhp", Maxhp);
}
