/*
 * Holds a charged player at the net until the other side attacks. An opponent's spike, or a ball
 * due on the own side, clears `isBlocking` and ends the task, and `Ended` then turns the charge
 * into the jump.
 */
#include "ai/tasks/block_tasks.h"

#include <algorithm>

namespace InGame {

bool Task_Human_Action_Blocking::Accepts() {
    if (!context->isBlocking || IsSkillShotInFlight() || IsBallOnOwnSide()) return false;
    if (game->IsServeTurn() || game->serveJumpHuman || context->isServeBall) return false;

    // One try for each ball: a busy or unlucky player spends it for everybody.
    context->isBlocking = IsIdle(*human) && RollStrict(Rates().BlockingPer);
    return context->isBlocking;
}

HumanTask::Result Task_Human_Action_Blocking::Update() {
    // Tested before the skill shot, so a spike still on show ends the task as a success.
    if (IsOpponentSpiking()) return Release();
    if (IsSkillShotInFlight()) return FAILURE;
    if (IsOwnSide(game->GetBallDrop_Receive())) return Release();
    if (human->IsPlaying(BLOCKING_CHARGE)) return RUNNING;

    // The charge is queued only at the line; short of it, every tick asks for the walk again.
    if (human->isBlockingPosition()) {
        SnapTo(BlockingLine());
        Queue(MOVE_STOP);
        Queue(BLOCKING_CHARGE);
    } else {
        Queue(MOVE, {BlockingLine()});
    }
    return RUNNING;
}

bool Task_Human_Action_Blocking::IsOpponentSpiking() const {
    return std::any_of(context->attackers.begin(), context->attackers.end(), [this](const Human* attacker) {
        return !IsOwnSide(attacker) && attacker->IsPlaying(JUMP_SPIKE_ATK);
    });
}

HumanTask::Result Task_Human_Action_Blocking::Release() const {
    context->isBlocking = false;
    return SUCCESS;
}

void Task_Human_Action_Blocking::Ended() {
    // A player who never charged, a refused one included, only stops.
    if (!human->IsPlaying(BLOCKING_CHARGE)) return Queue(MOVE_STOP);
    if (!human->IsPlaying(BLOCKING)) Queue(BLOCKING);
}

}  // namespace InGame
