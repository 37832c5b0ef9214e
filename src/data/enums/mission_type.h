// How often missions start over, and what they count.
#pragma once

#include "engine/core/enum_names.h"

enum class eMissionCycleType { DAY, WEEK };
inline constexpr int kMissionCycleCount = 2;

// The last two count the claimed missions of their cycle.
enum class eMissionType { SPIKE, BLOCKING, SLIDING, SCORE, WIN, ALL_DAY = 100, ALL_WEEK };
