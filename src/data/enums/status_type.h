// What a player is measured by: four stats, and the rates at which it picks each action when it plays on its own.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eStatusType, ATK, DEF, JMP, SPD, Max);
inline constexpr int kStatusCount = ToInt(eStatusType::Max);

NAMED_ENUM(eAiRateType, SPIKE_SERVE, SLIDING, DIRECT_ATK, BLOCKING, PAINT, PAINT_ATK, DOUBLE_ATK, FAST_ATK, JUMPTOSS,
           BACK_ATK, Max);
inline constexpr int kAiRateCount = ToInt(eAiRateType::Max);

// What an ability or a collection raises. A member's name is also the text key of its label.
NAMED_ENUM(eStatusAndAiRateType, STATUS_ATK, STATUS_DEF, STATUS_JMP, STATUS_SPD, AIRATE_SLIDING, AIRATE_DIRECT_ATK,
           AIRATE_BLOCKING, AIRATE_PAINT, AIRATE_PAINT_ATK, AIRATE_DOUBLE_ATK, AIRATE_FAST_ATK, AIRATE_JUMPTOSS,
           AIRATE_BACK_ATK, Max);
