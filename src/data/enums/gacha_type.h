// The two pools of unit draws: silver and gold tickets.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eGachaType, NORMAL, SPECIAL, Max);
