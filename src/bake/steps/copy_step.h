// Content that the game reads as it was written: scenes, templates, effects and behaviour trees.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanCopies(Plan& plan);

}  // namespace bake
