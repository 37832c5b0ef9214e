// Sound effects from the recipes in content/sound, and looping music from the scores in content/music.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanSounds(Plan& plan);

}  // namespace bake
