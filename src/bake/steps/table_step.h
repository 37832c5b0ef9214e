// Bakes content/tables into the enciphered resources "GameData/NAME", and refuses tables that the game cannot run on.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanTables(Plan& plan);

}  // namespace bake
