// The kinds of match. `Max` means that none is being prepared or played.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eInGameType, STAGE, CHALLENGE, MINIGAME, TUTORIAL, TUTORIAL_AUTO, TRAINING, MIRROR, PRACTICE, PVP, USERMATCH,
           PVP3, Max);
