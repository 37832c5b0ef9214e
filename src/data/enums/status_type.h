// What a player is measured by: four stats, and the rates at which it picks each action when it plays on its own.
#pragma once

#include "engine/core/enum_names.h"

enum class eStatusType { ATK, DEF, JMP, SPD, Max };
inline constexpr int kStatusCount = static_cast<int>(eStatusType::Max);

enum class eAiRateType { SPIKE_SERVE, SLIDING, DIRECT_ATK, BLOCKING, PAINT, PAINT_ATK, DOUBLE_ATK, FAST_ATK, JUMPTOSS, BACK_ATK, Max };
inline constexpr int kAiRateCount = static_cast<int>(eAiRateType::Max);

// What an ability or a collection raises. A member's name is also the text key of its label.
enum class eStatusAndAiRateType { STATUS_ATK, STATUS_DEF, STATUS_JMP, STATUS_SPD, AIRATE_SLIDING, AIRATE_DIRECT_ATK, AIRATE_BLOCKING, AIRATE_PAINT, AIRATE_PAINT_ATK, AIRATE_DOUBLE_ATK, AIRATE_FAST_ATK, AIRATE_JUMPTOSS, AIRATE_BACK_ATK, Max };
