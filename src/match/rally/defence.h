// How well a ball is dug, and what that costs. The defender's level is set against the attacker's, a tired team digs
// worse, and the worse the dig the more hp the team loses.
#pragma once

#include "match/rally/touch.h"

struct StatAttackData;

namespace InGame {

class GameTemplate_VsMode;

// Also the level of the `RECEIVE_END` that follows.
enum class ReceiveQuality {
    Clean = 1,
    Overpowered,  // The ball flies on.
    Scrambled,
    Missed,  // The ball flies on, at no cost.
};

// The attacker's row, raised by the technique of its spike where the table reaches that far.
const StatAttackData& AttackRowWithTechnique(const Human& attacker);

// Both take the hp from the toucher's team.
ReceiveQuality JudgeReceive(GameTemplate_VsMode& mode, const Touch& touch);
void JudgeSlide(GameTemplate_VsMode& mode, const Touch& touch);

}  // namespace InGame
