/*
 * Runs a player to the blocking line, jumps and swings at the top while a mate holds the attacker
 * role. `time` advances by fixed steps only while the jump plays, until it reaches the `hitTime`
 * computed on acceptance.
 */
#include "ai/tasks/fake_task.h"

namespace InGame {

bool Task_Human_Action_Fake::Accepts() {
    if (game->ballCount != 2 || game->serveHuman || !IsBallOnOwnSide()) return false;
    if (WasTouchedByOtherSide() && HasTeamMates()) return false;
    if (!IsIdle(*human) || !FirstOfOwnSide(context->attackers) || !RollStrict(Rates().FakePer)) return false;
    time = 0;
    hitTime = AI_Context::CalcJumpMaxProperties(*human).time;
    return true;
}

HumanTask::Result Task_Human_Action_Fake::Update() {
    const bool isJumping = human->IsPlaying(JUMP);
    if (!IsBallOnOwnSide()) {
        // A decoy already in the air still swings when the ball leaves the side.
        if (isJumping) Queue(JUMP_SPIKE_ATK);
        return FAILURE;
    }
    if (!human->isBlockingPosition()) {
        Queue(MOVE, {BlockingLine()});
    } else if (!isJumping) {
        Queue(JUMP);
    } else if (time < hitTime) {
        time += kStep;
    } else {
        Queue(JUMP_SPIKE_ATK);
        return SUCCESS;
    }
    return RUNNING;
}

void Task_Human_Action_Fake::Ended() {
    if (human->IsPlaying(MOVE)) Queue(MOVE_STOP);
}

}  // namespace InGame
