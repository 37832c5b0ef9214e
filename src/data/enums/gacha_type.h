// The two pools of unit draws: silver and gold tickets.
#pragma once

#include "engine/core/enum_names.h"

enum class eGachaType { NORMAL, SPECIAL, Max };
