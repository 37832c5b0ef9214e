// Bakes content/texts into the resources "Gstring/GSTR_LANGUAGE", and refuses a language that disagrees with English.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanTexts(Plan& plan);

}  // namespace bake
