/*
 * Brings one player under the ball for the second touch and holds the buffers slot while he is at
 * it. Both kinds of set share WalkAndSet, which follows the drop point until he arrives and then
 * keeps TOSS playing until the ball count leaves 1. They differ in who may start and in what they
 * leave on the blackboard.
 */
#include "ai/tasks/toss_tasks.h"

#include <cmath>

namespace InGame {

bool SetterTask::IsSetDue(const Human& player) const {
    if (game->ballCount != 1 || context->isReceive || !IsBallOverOwnCourt()) return false;
    // A player without team mates may touch twice running and needs no free slot.
    return !HasTeamMates() || (!IsLastToucher(player) && !IsTaken(context->buffers));
}

bool SetterTask::Calc_Properties(const Human& player) const {
    // With a crossing at 21.5 and the clock at 20 there are 1.5 seconds, enough for a walk of 1.2.
    return Crossing(game->tossPosY).time - Time::time() >= TimeToWalk(player, player.tossPosX());
}

void SetterTask::Start() {
    hasArrived = false;
    Join(context->buffers);
}

HumanTask::Result SetterTask::WalkAndSet() {
    const float dropX = game->GetBallDrop_Toss();
    if (!IsOwnSide(dropX)) return FAILURE;
    if (game->ballCount != 1) {
        Queue(TOSS_STOP);
        return SUCCESS;
    }
    // Once set, hasArrived ends the walking for this run, even if the drop point shifts.
    if (hasArrived) {
        if (!human->IsPlaying(TOSS)) Queue(TOSS);
    } else if (IsCloseTo(dropX)) {
        Queue(MOVE_STOP);
        hasArrived = true;
    } else {
        Queue(MOVE, {dropX});
    }
    return RUNNING;
}

void SetterTask::Aborted() {
    Queue(MOVE_STOP);
    Queue(TOSS_STOP);
}

bool Task_Human_Action_Toss::Accepts() {
    if (GetChoiceHuman() != human || IsSkillShotInFlight()) return false;
    Start();
    return true;
}

const Human* Task_Human_Action_Toss::GetChoiceHuman() const {
    const Human* late = nullptr;
    for (const ePositionType position : prioritys) {
        const Human* mate = MateAt(position);
        if (!mate || !IsAbleThisTask(*mate)) continue;
        if (Calc_Properties(*mate)) return mate;
        // Remembers the first able player who would be late, for when nobody is in time. With S
        // late and MB in time MB is chosen; with all late, S.
        if (!late) late = mate;
    }
    return late;
}

bool Task_Human_Action_Toss::IsAbleThisTask(const Human& player) const {
    return IsSetDue(player) && !context->isServeBall && IsIdleOrMoving(player);
}

HumanTask::Result Task_Human_Action_Toss::Update() {
    return !IsBallOverOwnCourt() || IsSkillShotInFlight() ? FAILURE : WalkAndSet();
}

bool Task_Human_Action_BackToss::Accepts() {
    if (!IsAbleThisTask() || std::abs(game->GetBallDrop_Receive()) > backLineX) return false;
    if (!Roll(Rates().BackAtkPer)) return false;
    Start();
    context->AI_Context_BackAttack().isBackToss = true;
    return true;
}

bool Task_Human_Action_BackToss::IsAbleThisTask() const {
    return !game->TutorialProgress && IsSetDue(*human) && IsIdle(*human) && Calc_Properties(*human);
}

void Task_Human_Action_BackToss::Ended() {
    // Must come before the base class gives up the slot, or the flag would never be lowered.
    if (Holds(context->buffers, *human)) context->AI_Context_BackAttack().isBackToss = false;
    SetterTask::Ended();
}

}  // namespace InGame
