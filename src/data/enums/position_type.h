// The three positions of a team: wing spiker, middle blocker and setter. `Max` means none, or in a bonus all three.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(ePositionType, WS, MB, S, Max);
inline constexpr int kPositionCount = ToInt(ePositionType::Max);
