// The list of steps that together bake the game.
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

Plan PlanGame(const Path& content);

}  // namespace bake
