/*
 * Carries out a back attack by agreement with the setter. Accepts writes the height and time of
 * the hit into the shared record, FollowSetter keeps its distance until the setter's touch and
 * then jumps, and HitWhenDue strikes. Ended takes the claim back.
 */
#include "ai/tasks/back_attack_task.h"

namespace InGame {
namespace {

// Of the range within which the setter can find the attacker.
constexpr float kWaitingDistance = 0.8f;

}  // namespace

bool Task_Human_Action_BackAttack::Accepts() {
    if (!Play().isBackToss || !FirstOfOwnSide(context->buffers) || !IsIdleOrMoving(*human)) return false;

    const JumpPoint apex = context->GetHumanJump(*human);
    Play().backer = human;
    Play().hitPosY = apex.height + human->spikeOffset.y;
    Play().hitTime = apex.time;
    Join(context->attackers);
    hasJumped = false;
    time = 0;
    TrackBall(true);
    return true;
}

HumanTask::Result Task_Human_Action_BackAttack::Update() {
    if (game->ballCount > 2 || !IsBallOnOwnSide()) return GiveUp();
    return hasJumped ? HitWhenDue() : FollowSetter();
}

HumanTask::Result Task_Human_Action_BackAttack::FollowSetter() {
    const Human* setter = FirstOfOwnSide(context->buffers);
    if (!setter) return RUNNING;
    if (game->ballCount < 2) {
        // At the default range of 5 this is 4 behind the setter, which leaves 1 to spare before
        // IsAble refuses.
        MoveTo(XOf(*setter) - human->TowardsNet() * kWaitingDistance * Play().range);
        return RUNNING;
    }
    if (!IsLastToucher(*setter) || !Play().IsAble(*setter, *human)) return GiveUp();

    Queue(MOVE_STOP);
    Queue(JUMP);
    hasJumped = true;
    return RUNNING;
}

HumanTask::Result Task_Human_Action_BackAttack::HitWhenDue() {
    // The jump was only queued, so the clock waits until it is actually playing.
    if (!human->IsPlaying(JUMP)) return RUNNING;
    if (IsAutoPlayer(*human)) {
        // The user times this hit, and hitTime does not apply.
        if (!IsSpikePressed()) return RUNNING;
    } else if (time < Play().hitTime) {
        time += kStep;
        return RUNNING;
    }
    Spike(Technique::BackAttack);
    return SUCCESS;
}

HumanTask::Result Task_Human_Action_BackAttack::GiveUp() const {
    Queue(MOVE_STOP);
    return FAILURE;
}

void Task_Human_Action_BackAttack::Ended() {
    // Another player may have become the backer since, and that claim must stay.
    if (Play().backer == human) {
        Play().backer = nullptr;
        TrackBall(false);
    }
    Leave(context->attackers);
}

}  // namespace InGame
