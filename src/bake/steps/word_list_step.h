// The forbidden words, from a list with comments to the one word a line that the game and the server read.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanWordList(Plan& plan);

}  // namespace bake
