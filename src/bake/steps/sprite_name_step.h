// Checks that the sprites which scenes, templates and effects spell out have been baked.
// Names put together from a part's parameters are left to the test that loads every template.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanSpriteNameCheck(Plan& plan);

}  // namespace bake
