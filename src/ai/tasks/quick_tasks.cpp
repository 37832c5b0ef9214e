/*
 * Times a set made in the air and the attack that goes with it. The setter publishes its planned
 * take-off as `tossJumpTime` and raises `isJumpToss`; only then can the attacker accept, and it
 * counts its own jump from that time. `isAbleQuickHit` tells the setter that an attacker is ready,
 * and `isQuickToss` tells the attacker that the set is meant for it. `isIgnoreQuick` calls the
 * attack off until the setter's task ends.
 */
#include "ai/tasks/quick_tasks.h"

#include <cmath>

#include "match/player/human_collider_controller.h"

namespace InGame {
namespace {

constexpr float kLowSetFraction = 0.75f;

}  // namespace

bool Task_Human_Action_Jump_Toss::Accepts() {
    if (game->ballCount != 1 || context->isReceive || IsLastToucher(*human) || !IsBallOverOwnCourt()) return false;
    if (IsTaken(context->buffers) || IsTaken(context->attackers) || !IsIdle(*human)) return false;
    if (!Roll(Rates().JumpTossPer)) return false;
    plan = CalcJumpProperties();
    if (!plan.IsReachable()) return false;

    order = Step::Walk;
    AI_Context_QuickAttack& play = context->AI_Context_QuickAttack();
    play.tossJumpTime = Time::time() + plan.wait;
    play.isJumpToss = true;
    Join(context->buffers);
    return true;
}

// Aims first at the highest point the hands can reach. An empty crossing there leads to a second
// plan at three quarters of that height, so hands at 3.2 become 2.4, and the path is predicted
// anew for it.
HumanTask::JumpPlan Task_Human_Action_Jump_Toss::CalcJumpProperties() const {
    const Vec2 hands = human->colliderController->tossCollider->Owner().LocalPosition();
    JumpPoint jump = AI_Context::CalcJumpMaxProperties(*human);
    const float hitY = jump.height + hands.y;
    BallDrop crossing = Crossing(hitY);
    if (crossing == BallDrop{}) {
        const float lower = kLowSetFraction * hitY;
        jump = AI_Context::CalcJumpSpecifyProperties(*human, lower);
        crossing = PredictCrossing(lower);
    }
    return PlanJump(crossing, hands.x, jump.time);
}

HumanTask::Result Task_Human_Action_Jump_Toss::Update() {
    if (!IsBallOverOwnCourt()) return FAILURE;
    if (game->ballCount != 1) return SUCCESS;

    MoveTo(plan.x);
    AI_Context_QuickAttack& play = context->AI_Context_QuickAttack();
    if (order == Step::Walk && Time::time() >= play.tossJumpTime) {
        // The actual take-off replaces the planned one, because both the toss below and the
        // attacker's jump are counted from it.
        play.tossJumpTime = Time::time();
        Queue(JUMP, {0, 1});
        order = Step::Rise;
    } else if (order == Step::Rise && Time::time() >= play.tossJumpTime + plan.timeToHit) {
        // The extra value goes along only when an attacker has reported itself ready and the
        // attack has not been called off.
        if (play.isAbleQuickHit && !play.isIgnoreQuick) {
            Queue(JUMP_TOSS, {1});
        } else {
            Queue(JUMP_TOSS);
        }
        order = Step::Done;
    }
    return RUNNING;
}

void Task_Human_Action_Jump_Toss::Ended() {
    AI_Context_QuickAttack& play = context->AI_Context_QuickAttack();
    // A refused player ends here too, so the role is checked: without that, a mate who never
    // joined would wipe the flags of the setter in action.
    if (Holds(context->buffers, *human)) play.isJumpToss = play.isIgnoreQuick = false;
    SetterTask::Ended();
}

void Task_Human_Action_Quick::Fields(FieldVisitor& field) {
    field("quickLineX", quickLineX);
    field("jump_delay", jump_delay);
}

bool Task_Human_Action_Quick::Accepts() {
    if (Play().isIgnoreQuick || !Play().isJumpToss || !IsBallOverOwnCourt()) return false;
    if (!IsOn() || !RollStrict(Rates().QuickPer) || !PlanHit()) {
        // Remembers the refusal on the blackboard; otherwise the roll would be repeated on later
        // ticks until it passed. It holds for the mates as well.
        Play().isIgnoreQuick = true;
        return false;
    }
    order = Step::AwaitSetter;
    Play().quicker = human;
    TrackBall(true);
    return true;
}

bool Task_Human_Action_Quick::IsOn() const {
    if (std::abs(game->GetBallDrop_Toss()) > quickLineX) return false;
    if (game->ballCount > 1 && !Play().isQuickToss) return false;
    return !context->isReceive && IsIdleOrMoving(*human);
}

// With the setter's take-off at 10.0 s and a `jump_delay` of 0.2, this player jumps at 10.4 s; an
// apex after 0.35 s puts the hit at 10.75 s. Standing at 3 with the line at 0.5 and a speed of 5,
// it needs 0.5 s to get there, so it must be planning before 9.9 s. The hit place and time are
// written even when the answer is false.
bool Task_Human_Action_Quick::PlanHit() {
    const JumpPoint apex = context->GetHumanJump(*human);
    _hitTime = apex.time;
    const Vec2 hand = human->spikeOffset;
    Play().quickHitPos = {BlockingLine() + human->TowardsNet() * hand.x, apex.height + hand.y};
    Play().quickHitTime = JumpTime() + apex.time;
    return JumpTime() > (std::abs(XOf(*human)) - game->blockingPosX) / human->moveSpd() + Time::time();
}

HumanTask::Result Task_Human_Action_Quick::Update() {
    if (WasSetByOther()) {
        // The player goes on following the ball's lane, until a later quick attack of its own ends.
        StandDown();
        return SUCCESS;
    }

    MoveTo(BlockingLine());
    const float now = Time::time();
    switch (order) {
        case Step::AwaitSetter:
            if (now < Play().tossJumpTime) break;
            Play().isAbleQuickHit = true;
            // Written anew, so `JumpTime` now counts from this step.
            Play().tossJumpTime = now;
            order = Step::AwaitJump;
            break;
        case Step::AwaitJump:
            if (now < JumpTime()) break;
            // Moved to the real take-off, so a late jump shifts the hit by the same amount.
            Play().quickHitTime = now + _hitTime;
            // The last chance to stay down: readiness has been withdrawn and no quick set has been
            // declared.
            if (!Play().isAbleQuickHit && !Play().isQuickToss) return FAILURE;
            Queue(JUMP);
            order = Step::Rise;
            break;
        case Step::Rise:
            if (!human->IsPlaying(JUMP) || now < Play().quickHitTime) break;
            // Without a quick set the jump ends with no hit, and still as a success.
            if (Play().isQuickToss) ForceHit();
            return SUCCESS;
    }
    return RUNNING;
}

// After the first touch, a touch by a player of another position than `S`, with no quick set
// declared, means that the ball has gone another way.
bool Task_Human_Action_Quick::WasSetByOther() const {
    return game->ballCount > 1 && !Play().isQuickToss && game->lastTouchHuman->ePositionType != ePositionType::S;
}

// The set was aimed at this very step, so there is no time to queue a request and wait for the collider.
void Task_Human_Action_Quick::ForceHit() const {
    // The attack and its technique must be in place before the collision is reported, because the
    // handler is called directly here.
    human->playingActionDic.Set(JUMP_SPIKE_ATK, Human::JumpAttackParams(human->jumpSpikeAtkDelay));
    human->techniqueIdx = static_cast<int>(Technique::Quick);
    game->OnCollisionBall_Human(*human, {});
    human->colliderController->SetDelayMini();
}

// The spike collider keeps its size: nothing grows it back, so a shrink here would build up over the match until
// the player could no longer reach a ball.
void Task_Human_Action_Quick::StandDown() const {
    if (Play().quicker != human) return;
    Play().quicker = nullptr;
    Play().isAbleQuickHit = Play().isQuickToss = false;
}

void Task_Human_Action_Quick::Ended() {
    // Asked before `StandDown` clears the role, or the tracking would stay on.
    if (Play().quicker == human) TrackBall(false);
    StandDown();
}

}  // namespace InGame
