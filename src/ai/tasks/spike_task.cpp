/*
 * Attacks the ball with a jump whose take-off place and moments are worked out before the task is
 * accepted. CalcJumpProperties leaves the plan in the fields, and Update plays it out against
 * `time`, which grows by one fixed step a tick. The next change of the ball count ends the task.
 */
#include "ai/tasks/spike_task.h"

#include "ai/tasks/tutorial_hints.h"
#include "profile/user_info.h"

namespace InGame {
namespace {

// The crouch before the take-off, which a player in a hurry leaves out.
constexpr float kJumpDelay = 0.4f;

}  // namespace

bool Task_Human_Action_Spike::Accepts() {
    if (!IsAttackDue()) return false;
    // The first height that can be reached wins, and its plan stays in the fields; the lower ones
    // are then not tried.
    if (!CalcJumpProperties(1) && !CalcJumpProperties(0.9f) && !CalcJumpProperties(0.8f)) return false;
    if (!IsOwnSide(game->GetBallDrop_Net()) || IsSkillShotInFlight()) return false;
    // Asked last, because it may roll the dice and mark the player for a direct kill, which must
    // not happen for an attack that is refused anyway.
    if (WasTouchedByOtherSide() && !DaresDirectKill()) return false;

    Start();
    ballCountOld = game->ballCount;
    if (Object* aim = game->trajectory().aim) aim->SetPosition({aim->Position().x, _hit_y});
    return true;
}

bool Task_Human_Action_Spike::IsAttackDue() const {
    // A count of 0 will do only after a touch by the own side; a count of 1 never does.
    if (game->ballCount == 1 || (game->ballCount == 0 && !WasTouchedByOwnSide())) return false;
    return !IsRepeatedTouch() && IsBallOnOwnSide() && !game->serveHuman && !IsTaken(context->attackers) &&
           IsIdle(*human);
}

bool Task_Human_Action_Spike::CalcJumpProperties(float fraction) {
    const float apex = AI_Context::CalcJumpMaxProperties(*human).height;
    const JumpPoint jump = AI_Context::CalcJumpSpecifyProperties(*human, fraction * apex);
    _hit_y = jump.height + human->spikeOffset.y;
    // Tries with the crouch first: a rise of 0.3 needs 0.7 seconds with it and 0.3 without.
    for (const float delay : {kJumpDelay, 0.0f}) {
        takeOffDelay = delay;
        plan = PlanJump(Crossing(_hit_y), Hand().x, jump.time + delay);
        if (plan.IsReachable()) return true;
    }
    return false;
}

bool Task_Human_Action_Spike::DaresDirectKill() {
    const AI_Context_QuickAttack& quick = context->AI_Context_QuickAttack();
    if (quick.isQuickToss || quick.quicker) return false;
    // The automatic player skips the roll and leaves isDirect false, so its hit carries no
    // technique.
    if (IsAutoPlayer(*human)) {
        Predict();
        return true;
    }
    isDirect = RollStrict(Rates().DirectKillPer);
    if (isDirect) human->techniqueIdx = static_cast<int>(Technique::DirectKill);
    return isDirect;
}

HumanTask::Result Task_Human_Action_Spike::Update() {
    if (!IsBallOnOwnSide() || IsSkillShotInFlight()) return FAILURE;
    if (game->ballCount != ballCountOld) return SUCCESS;

    time += kStep;
    // He stands still until the spare time is used up, then walks or snaps to the take-off point.
    if (time >= plan.spareTime) {
        if (IsCloseTo(plan.x)) {
            SnapTo(plan.x);
        } else {
            Queue(MOVE, {plan.x});
        }
    }
    if (order == Step::RunUp) {
        JumpWhenDue({takeOffDelay});
    } else if (order == Step::Rise && human->IsPlaying(JUMP)) {
        HitWhenDue();
    }
    return RUNNING;
}

void Task_Human_Action_Spike::HitWhenDue() {
    TutorialHints(*game, *human).Spiking(time, plan.timeToHit);
    const bool isAuto = IsAutoPlayer(*human);
    if (isAuto ? !IsSpikePressed() : time < plan.timeToHit) return;

    Spike(isDirect ? Technique::DirectKill : Technique::None);
    order = Step::Done;
    if (isAuto) game->userInfo().RunMission(eMissionType::SPIKE, 1);
}

void Task_Human_Action_Spike::Ended() {
    AttackTask::Ended();
    // Accepts sets this only for a ball from the other side, so a value left standing would turn
    // the next ordinary spike into a direct kill.
    isDirect = false;
}

}  // namespace InGame
