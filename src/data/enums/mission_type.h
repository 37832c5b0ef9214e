// How often missions start over, and what they count.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eMissionCycleType, DAY, WEEK);
inline constexpr int kMissionCycleCount = 2;

// The last two count the claimed missions of their cycle.
NAMED_ENUM(eMissionType, SPIKE, BLOCKING, SLIDING, SCORE, WIN, ALL_DAY = 100, ALL_WEEK);
