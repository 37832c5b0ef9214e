/*
 * Makes an empty table of the row class that belongs to a table number known only at run time, and
 * raises the error for a missing row. `NewTable` hands the list of row classes to a template that
 * compares the `kTable` of each with the number. The classes are matched by that constant, so
 * their order in the list does not affect the result.
 */
#include "data/tables/game_tables.h"

#include "data/tables/rows.h"
#include "engine/core/error.h"

namespace {

template <class... Rows>
std::unique_ptr<AnyTable> NewTableAmong(GameTable table) {
    // Fails the build when a table joins the enumeration without its class joining the list. It
    // compares counts only, so list each class once.
    static_assert(sizeof...(Rows) == kGameTableCount);
    // Stays null when no class in the list claims `table`.
    std::unique_ptr<AnyTable> made;
    ((Rows::kTable == table ? void(made = std::make_unique<Table<Rows>>()) : void()), ...);
    return made;
}

}  // namespace

std::unique_ptr<AnyTable> GameTables::NewTable(GameTable table) {
    return NewTableAmong<MetaData, HowToPlayData, InappData, LanguageData, PvpDummyTeamData, PvpMatchRangeData,
                         PvpMissionData, UserMatchData, UserMatchMapData, RankingRewardData, BallPhysicsData,
                         BallFxData, SkillData, BezierTrajectoryData, SplineTrajectoryData, LinearTrajectoryData,
                         WaltzTrajectoryData, GachaData, StatAttackData, StatDefenseData, StatJumpData, StatSpeedData,
                         StatDefRateData, SkillSupportGuageData, SkillDefenceData, TechniqueInfo, SlidingInfo,
                         BlockingcollatorData, AttackTeamHPData, JumpTeamHPmaxData, UnitData, UnitGradeData,
                         UnitAbilityData, UnitPowerScaleData, UnitGradeAiRateData, CostumeSetData, CostumeData,
                         StageData, StageUnitData, AiRateData, ChallengeData, MirrorData, MissionData, Attendance28Data,
                         Attendance7Data, AttendanceTimeData, CollectionData, CollectionStatusData>(table);
}

void AnyTable::ThrowMissingRow(GameTable table, int position) {
    // The message names the table instead of giving its number, as in "UnitData has no row 7".
    throw Error("{} has no row {}", NameOf(table), position);
}
