// Bakes the atlas "FlagIcon" from the system's collection of country flags, named by lower-case country code.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanFlags(Plan& plan);

}  // namespace bake
