/*
 * Judges from the players' present positions whether a back attack can be set, and where it will
 * be hit.
 */
#include "ai/set_plays.h"

#include "match/player/human.h"

namespace InGame {

bool AI_Context_BackAttack::IsAble(const Human& buffer, const Human& attacker) const {
    // Positive when the attacker is farther from the net: with TowardsNet 1, a setter at -1 and an
    // attacker at -4 give 3.
    const float behind = buffer.TowardsNet() * (buffer.Owner().Position().x - attacker.Owner().Position().x);
    const bool isReady = attacker.playingActionDic.Empty() || attacker.IsPlaying(eHumanAction::MOVE);
    return isReady && behind > 0 && behind <= range;
}

AI_Context_BackAttack::Hit AI_Context_BackAttack::CalcHitProperties(const Human& attacker) const {
    return {{attacker.Owner().Position().x + attacker.TowardsNet() * attacker.spikeOffset.x, hitPosY}, hitTime};
}

}  // namespace InGame
