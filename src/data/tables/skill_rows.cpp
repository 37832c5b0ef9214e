/*
 * Lays out the skill tables as text, one call for each cell. A field's type decides how its cell
 * is parsed, so turning an int field into a float in the header also widens what the table may
 * hold.
 */
#include "data/tables/skill_rows.h"

#include "data/tables/column_visitor.h"

void SkillData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("UnitIdx", UnitIdx);
    column.ByName("Grade", Grade);
    column("Gauge", Gauge);
    column("BlockOutDuration", BlockOutDuration);
    column("ChargeDuration", ChargeDuration);
    column("EmissionDuration", EmissionDuration);
    column("FlashDuration", FlashDuration);
    column("CastingFxName", CastingFxName);
    column("TrailFxName", TrailFxName);
    column("GroundFxName", GroundFxName);
    column("IsGroundMatch", IsGroundMatch);
    column("LoadFxName", LoadFxName);
    column("LoadOnceFxName", LoadOnceFxName);
    column("LoadOnceSfxName", LoadOnceSfxName);
    column("BlockOutSfxName", BlockOutSfxName);
    column("ChargeSfxName", ChargeSfxName);
    column("EmissionSfxName", EmissionSfxName);
    column("FlashSfxName", FlashSfxName);
    column("GroundSfxName", GroundSfxName);
    // Stored as plain text, so a misspelt trajectory name passes unnoticed while the row loads.
    column("TrajectoryType", TrajectoryType);
    column("TrajectoryIdx", TrajectoryIdx);
    column("IsScoreSlow", IsScoreSlow);
}

void SkillSupportGuageData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("UnitIdx", UnitIdx);
    column.ByName("Grade", Grade);
    column("Ratio", Ratio);
}

// The two grades are the same kind of cell. Swapping their calls would load without an error and
// read each ratio for the wrong side.
void SkillDefenceData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column.ByName("DefGrade", DefGrade);
    column.ByName("AtkGrade", AtkGrade);
    column("Ratio", Ratio);
}
