// Plays at random: mostly taps on whatever can be pressed, and some blind taps, drags and back keys.
#pragma once

#include "engine/core/random.h"

namespace drive {

class Session;

void PlayAtRandom(Session& session, Random& random, int actions);

}  // namespace drive
