/*
 * Lays out the tables of single-player matches, one function for each row class. Related tables
 * share column names but not positions, so a row of one cannot be read as another. A row with too
 * few cells fails to load, while surplus cells at its end are ignored.
 */
#include "data/tables/stage_rows.h"

#include "data/tables/column_visitor.h"

void StageData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Chaper", Chaper);
    column("Stage", Stage);
    column("Map", Map);
    column("Team_0", Team_0);
    column("Team_1", Team_1);
    column("Team_2", Team_2);
    column("Team_name", Team_name);
    // The `_first` pair comes before the plain pair and has the same kinds of cell. Exchanging the
    // pairs would raise no error and would swap the two rewards.
    column("Reward_type_first", Reward_type_first);
    column("Reward_count_first", Reward_count_first);
    column("Reward_type", Reward_type);
    column("Reward_count", Reward_count);
    column("Price_retry", Price_retry);
    column("Score_End", Score_End);
    column("Star1Diff", Star1Diff);
    column("Star2Diff", Star2Diff);
    column("Star3Diff", Star3Diff);
    column("Score_player", Score_player);
    column("Score_enemy", Score_enemy);
    column("Stat_Team_0", Stat_Team_0);
    column("Stat_Team_1", Stat_Team_1);
    column("Stat_Team_2", Stat_Team_2);
}

void StageUnitData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column.ByName("PositionType", PositionType);
    column("Name", Name);
    column("CostumeSet", CostumeSet);
    column("Stat_atk", Stat_atk);
    column("Stat_def", Stat_def);
    column("Stat_jmp", Stat_jmp);
    column("Stat_spd", Stat_spd);
    // The one fractional stat: a cell of 0.5 is valid here, but in the four integer stats above it
    // stops the load.
    column("Stat_skill_per", Stat_skill_per);
    column("Ability", Ability);
    column("Skill", Skill);
    column("AiRateIdx", AiRateIdx);
}

// Unlike a stage, a level has no team name, retry price or star margins, and it ends with the unit
// and grade of one opponent. Together that makes 17 cells against 22 for a stage.
void ChallengeData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Level", Level);
    column("Map", Map);
    column("Team_0", Team_0);
    column("Team_1", Team_1);
    column("Team_2", Team_2);
    column("Reward_type", Reward_type);
    column("Reward_count", Reward_count);
    column("Reward_count_hot_time", Reward_count_hot_time);
    column("Score_End", Score_End);
    column("Score_player", Score_player);
    column("Score_enemy", Score_enemy);
    column("Stat_Team_0", Stat_Team_0);
    column("Stat_Team_1", Stat_Team_1);
    column("Stat_Team_2", Stat_Team_2);
    column("Idx_0", Idx_0);
    column.ByName("Grade_0", Grade_0);
}

void MirrorData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Map", Map);
    column("Reward_type", Reward_type);
    column("Reward_count", Reward_count);
    column("Score_End", Score_End);
    column("Score_player", Score_player);
    column("Score_enemy", Score_enemy);
}
