/*
 * Keeps at most one of a player's seven hit colliders active, chosen anew on each frame from the
 * playing actions. While a delay after a touch runs, their common parent is switched off and no
 * choice is made. `Choose` holds the priorities, and also looks at the ball's skill step, the
 * player's place and the latest touch in the match.
 */
#include "match/player/human_collider_controller.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"

namespace InGame {

using enum eHumanAction;
using Param = eActionParam;

REGISTER_COMPONENT(Human_ColliderController);

namespace {

bool IsSkillStarting() {
    const GameTemplate* game = GameManager::Instance().game();
    return game && game->ball().skillStep == eSkillStep::BEGIN;
}

}  // namespace

// The blocking body and hand colliders are not among these, so nothing here switches them.
std::array<Collider*, 7> Human_ColliderController::HitColliders() const {
    return {blockingCollider, slidingCollider, receiveCollider, spikeCollider,
            spikeNetCollider, tossCollider,    serveCollider};
}

// A change made here lasts only until the next `CheckShowCollider`, which sets all seven again.
void Human_ColliderController::ColliderControl(bool isShow, Collider* collider) {
    if (collider) return collider->Owner().SetActive(isShow);
    for (Collider* each : HitColliders()) each->Owner().SetActive(isShow);
}

void Human_ColliderController::ShowAimUi(bool isShow) {
    // Each of these four needs a child object at index 0, which holds its aim display.
    for (const Ref<CircleCollider>& collider : {receiveCollider, spikeCollider, spikeNetCollider, tossCollider}) {
        collider->Owner().Child(0)->SetActive(isShow);
    }
}

void Human_ColliderController::OnFrame() {
    // Tested before the countdown, so the frame that uses up the delay stays closed. With 0.25
    // left and frames of 0.1 s, three frames are closed and the fourth opens.
    const bool isOpen = refreshTime <= 0;
    refreshTime = isOpen ? 0 : refreshTime - Time::deltaTime();
    objParent->SetActive(isOpen);
    if (isOpen) CheckShowCollider();
}

void Human_ColliderController::CheckShowCollider() {
    if (!human) human = Owner().GetInParents<Human>();
    const Collider* chosen = Choose();
    // When nothing was chosen, `chosen` is null and all seven go off.
    for (Collider* each : HitColliders()) each->Owner().SetActive(each == chosen);
}

// The order of the tests is the priority. A slide beats everything, and while a skill shot begins
// only slides and serves can have a collider.
Collider* Human_ColliderController::Choose() const {
    const PlayingActions& playing = human->playingActionDic;
    const auto isInWindow = [&](eHumanAction attack) {
        return playing.Contains(attack) && playing.Number(attack, Param::Delay) >= 0;
    };
    // The opposite of an attack window: a serve strikes only once its TouchDelay is down to 0 or
    // less.
    const auto isStriking = [&](eHumanAction serve) {
        return playing.Contains(serve) && playing.Number(serve, Param::TouchDelay) <= 0;
    };
    // Measures from x = 0 to either side: with `spikeNetAbleX` at 1.5, a player at -1.2 is at the
    // net and one at 1.6 is not.
    const auto isAtNet = [&] { return std::abs(human->Owner().Position().x) <= human->spikeNetAbleX; };

    if (playing.Contains(SLIDING)) return slidingCollider;
    if (!IsSkillStarting()) {
        // BLOCKING starts with AccelerationY at 0, so its collider stays off until that turns
        // positive.
        if (playing.Number(BLOCKING, Param::AccelerationY) > 0) return blockingCollider;
        // Only for a spike does `isPlayer` matter; a paint attack at the net takes the net
        // collider for anyone.
        if (isInWindow(JUMP_SPIKE_ATK)) return isAtNet() && human->isPlayer() ? spikeNetCollider : spikeCollider;
        if (isInWindow(JUMP_PAINT_ATK)) return isAtNet() ? spikeNetCollider : spikeCollider;
        if (isInWindow(JUMP_TOSS)) return HasJustJumpTossed() ? nullptr : tossCollider.Get();
        if (playing.Contains(TOSS) && !human->isJumping()) return tossCollider;
        if (playing.Contains(RECEIVE) && !human->isJumping()) return receiveCollider;
    }
    if (isStriking(SERVE_UNDER) || (isStriking(SERVE) && human->isHandBall())) return serveCollider;
    return nullptr;
}

// Keeps a jump toss from hitting twice for `refreshDelayJumpToss` seconds after the touch, even if
// the general delay is over sooner. A touch by somebody else ends this at once.
bool Human_ColliderController::HasJustJumpTossed() const {
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    return match && match->lastTouchHuman == human && match->lastTouchHumanActions.Contains(JUMP_TOSS) &&
           Time::time() - match->lastTouchHumanActionTime <= refreshDelayJumpToss;
}

void Human_ColliderController::Fields(FieldVisitor& field) {
    field("refreshDelay", refreshDelay);
    field("refreshDelay2", refreshDelay2);
    field("refreshDelayJumpToss", refreshDelayJumpToss);
    field("objParent", objParent);
    // May be left out of the template, since `CheckShowCollider` finds the player among the
    // parents.
    field.Optional("human", human);
    field("blockingCollider", blockingCollider);
    field("slidingCollider", slidingCollider);
    field("receiveCollider", receiveCollider);
    field("spikeCollider", spikeCollider);
    field("spikeNetCollider", spikeNetCollider);
    field("tossCollider", tossCollider);
    field("serveCollider", serveCollider);
    field("blockingBodyCollider", blockingBodyCollider);
    field("blockingHandCollider", blockingHandCollider);
}

}  // namespace InGame
