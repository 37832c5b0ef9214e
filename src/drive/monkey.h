// Plays at random: mostly taps on whatever can be pressed, and some blind taps, drags and back keys.
// It throws when hundreds of actions open or close nothing: a player would be trapped there.
#pragma once

#include "engine/core/random.h"

namespace drive {

class Session;

void PlayAtRandom(Session& session, Random& random, int actions);

}  // namespace drive
