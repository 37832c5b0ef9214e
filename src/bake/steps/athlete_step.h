// Bakes the athlete's rig: its files under "Rigs/Athlete", the attachments that the costume tables use as the atlases
// "Athlete" (for windows) and "AthleteMatch" (smaller, with heavier outlines) with the white rims of the latter in
// "AthleteMatchRim", the portraits and the costume icons.
#pragma once

#include "bake/art/sprite.h"
#include "bake/pipeline/plan.h"

namespace bake {

void PlanAthletes(Plan& plan);

// The white rim round a match picture baked at `scale`: larger by the rim's reach on every side, with its pivot on the
// picture's.
Sprite RimOf(const Sprite& sprite, float scale);

}  // namespace bake
