// The data tables, in load order. A member's name also names the table's resource, its source and its row class.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(GameTable, MetaData, HowToPlayData, InappData, LanguageData, PvpDummyTeamData, PvpMatchRangeData,
           PvpMissionData, UserMatchData, UserMatchMapData, RankingRewardData, BallPhysicsData, BallFxData, SkillData,
           BezierTrajectoryData, SplineTrajectoryData, LinearTrajectoryData, WaltzTrajectoryData, GachaData,
           StatAttackData, StatDefenseData, StatJumpData, StatSpeedData, StatDefRateData, SkillSupportGuageData,
           SkillDefenceData, TechniqueInfo, SlidingInfo, BlockingcollatorData, AttackTeamHPData, JumpTeamHPmaxData,
           UnitData, UnitGradeData, UnitAbilityData, UnitPowerScaleData, UnitGradeAiRateData, CostumeSetData,
           CostumeData, StageData, StageUnitData, AiRateData, ChallengeData, MirrorData, MissionData, Attendance28Data,
           Attendance7Data, AttendanceTimeData, CollectionData, CollectionStatusData, Max);
inline constexpr int kGameTableCount = ToInt(GameTable::Max);
