// The opponent of the one-team ladder match, as the player saw it when paying for the challenge. The match, its reward
// and the rank that a win claims all come from here, because the cache of opponents may be drawn anew at any time.
#pragma once

#include "engine/scene/system.h"
#include "profile/pvp_info.h"

struct LadderOpponent final : System {
    PvpInfo pvpInfo;
};
