// The grades of units and abilities, from the lowest up. `Max` means none.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eGrade, D, C, B, A, S, SS, SSS, Max);
inline constexpr int kGradeCount = ToInt(eGrade::Max);
