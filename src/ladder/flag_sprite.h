// The flag beside a player's name.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

// By country code in either case; a globe for a code that has no flag.
Sprite FlagSprite(std::string_view nation);
