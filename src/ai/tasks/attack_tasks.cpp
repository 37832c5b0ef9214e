/*
 * Runs attacks that meet the ball in the air. Accepts plans the jump, and Start claims the
 * attacker's role. Update then calls ApproachAndJump once a tick, which goes through run-up, rise
 * and hit, until a change of ballCount or a ball lost to the other side ends the task.
 */
#include "ai/tasks/attack_tasks.h"

#include "match/player/human_collider_controller.h"

namespace InGame {

Vec2 AttackTask::Hand() const { return human->colliderController->spikeCollider->Owner().LocalPosition(); }

void AttackTask::Start() {
    order = Step::RunUp;
    time = 0;
    Join(context->attackers);
}

// plan.wait counts from the start of the task and plan.timeToHit from the jump, so the clock goes
// back to 0 here.
void AttackTask::JumpWhenDue(std::initializer_list<float> values) {
    if (time < plan.wait) return;
    Queue(JUMP, values);
    order = Step::Rise;
    time = 0;
}

bool AttackTask::PlanFullJump() {
    const JumpPoint apex = context->GetHumanJump(*human);
    // The hand's height is added to the apex: an apex of 1.5 and a hand at 2 plan for a ball at
    // 3.5.
    plan = PlanJump(Crossing(apex.height + Hand().y), Hand().x, apex.time);
    return plan.IsReachable();
}

bool AttackTask::ApproachAndJump() {
    time += kStep;
    MoveTo(plan.x);
    // Tested before the jump below, so the hit comes on a later tick than the jump. Done then
    // keeps it from being repeated while the task waits for the touch.
    if (order == Step::Rise && time >= plan.timeToHit) {
        order = Step::Done;
        return true;
    }
    if (order == Step::RunUp) JumpWhenDue();
    return false;
}

bool Task_Human_Action_Direct::Accepts() {
    if (game->ballCount != 1 || context->isReceive || game->IsServeTurn()) return false;
    if (IsRepeatedTouch() || !IsBallOverOwnCourt()) return false;
    if (IsTaken(context->attackers) || IsTaken(context->buffers)) return false;
    if (game->lastTouchHumanActions.Contains(JUMP_SPIKE_ATK) || !IsIdle(*human)) return false;
    // The roll comes last, once the jump is known to be reachable.
    if (!PlanFullJump() || !IsBallOnOwnSide() || !Roll(Rates().DoubleATKPer)) return false;
    Start();
    return true;
}

HumanTask::Result Task_Human_Action_Direct::Update() {
    if (game->serveHuman || !IsBallOnOwnSide()) return FAILURE;
    if (game->ballCount != 1) return SUCCESS;
    if (ApproachAndJump()) Spike(Technique::SecondTouch);
    return RUNNING;
}

bool Task_Human_Action_Paint::Accepts() {
    if (game->ballCount != 2 || context->isReceive || IsLastToucher(*human)) return false;
    if (!IsOwnSide(game->GetBallDrop_Receive()) || IsTaken(context->attackers) || !IsIdle(*human)) return false;
    if (!PlanFullJump() || !IsBallOnOwnSide() || !RollStrict(Rates().PaintAtkPer)) return false;
    Start();
    return true;
}

HumanTask::Result Task_Human_Action_Paint::Update() {
    if (!IsOwnSide(game->GetBallDrop_Receive())) return FAILURE;
    if (game->ballCount != 2) return SUCCESS;
    if (ApproachAndJump()) Queue(JUMP_PAINT_ATK);
    return RUNNING;
}

}  // namespace InGame
