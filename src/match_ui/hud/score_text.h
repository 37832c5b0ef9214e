// How the HUD and the score banner write a score.
#pragma once

#include "engine/core/text_format.h"

namespace InGame {

inline std::string ScoreText(int score) { return FormatNumber(score, "D2"); }

}  // namespace InGame
