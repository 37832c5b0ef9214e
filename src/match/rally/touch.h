// One contact of a player with the ball, together with what the rally was like just before it.
#pragma once

#include "match/game_template.h"

namespace InGame {

struct Touch {
    Human& human;
    HumanContact contact;
    Human* previous = nullptr;  // Who touched before; null for the first touch of a match.
    bool wasSpike = false;
};

}  // namespace InGame
