/*
 * Turns a skill shot at the own court into one timed dive. `Accepts` works out when the player
 * must start so that dive and ball arrive together, then lets one roll decide; `Update` waits for
 * that moment and asks for the slide. The blackboard ties the players together:
 * `skillskillDefenceCheckers` keeps a listed player from rolling again, while `skillDefencer`
 * shuts the others out and, once cleared, ends the task.
 */
#include "ai/tasks/defence_skill_task.h"

#include "data/data_manager_qd.h"
#include "match/ball/ball.h"

namespace InGame {
namespace {

constexpr float kShortestDive = 0.05f;
// A request takes this long to become a movement.
constexpr float kDiveLead = 0.04f;

const SkillDefenceData* DefenceRow(const Human& defender, const Human& attacker) {
    return DataManagerQD::GetTable<SkillDefenceData>().FindIf(
        [&](const SkillDefenceData& row) { return row.DefGrade == defender.grade && row.AtkGrade == attacker.grade; });
}

}  // namespace

bool Task_Human_Action_DefenceSkill::Accepts() {
    if (!IsShotToAnswer() || Time::timeScale() != 1) return false;
    if (context->skillDefencer || Holds(context->skillskillDefenceCheckers, *human)) return false;
    return !IsTeamSliding() && IsAtMostMoving(*human) && LastCheck();
}

bool Task_Human_Action_DefenceSkill::IsShotToAnswer() const {
    const Ball& ball = game->ball();
    return IsSkillShotInFlight() && IsOwnSide(game->GetBallDrop_Receive()) && ball.isSkillTrajectory &&
           ball.dropX != 0 && !IsOwnSide(ball.skillHuman);
}

bool Task_Human_Action_DefenceSkill::IsTeamSliding() const {
    for (const Human* mate : human->Team()) {
        if (mate->IsPlaying(SLIDING)) return true;
        // A slide that is still queued counts too, as it does not yet show among the playing
        // actions.
        for (const ActionRequest& request : mate->StackActionList()) {
            if (request.action == SLIDING) return true;
        }
    }
    return false;
}

bool Task_Human_Action_DefenceSkill::LastCheck() {
    const BallDrop drop = Crossing(game->receivePosY);
    float diveTime = AI_Context::CalcSlidingArrivalTime(*human, drop.x);
    // Swapped before the test below, which turns down a dive time of zero or less.
    if (diveTime == AI_Context::kAtOnce) diveTime = kShortestDive;
    // With the ball due at 10.0 s and a dive of 0.3 s, the start is 9.7 s; a start that is already
    // past refuses.
    actionTime = drop.time - diveTime;
    if (diveTime <= 0 || actionTime <= Time::time()) return false;

    // Listed before the roll, so a failed roll or a missing table row uses up the player's chance.
    Join(context->skillskillDefenceCheckers);
    const SkillDefenceData* row = DefenceRow(*human, *game->ball().skillHuman);
    if (!row || !Roll(row->Ratio)) return false;

    DropEverything();
    context->skillDefencer = human;
    FaceDrop();
    return true;
}

HumanTask::Result Task_Human_Action_DefenceSkill::Update() {
    if (!context->skillDefencer) return SUCCESS;
    if (!isDiving) {
        if (!IsSkillShotInFlight()) return FAILURE;
        // For a start at 9.7 s the slide is first queued at 9.66 s. Once `isDiving` is set, the
        // end of the skill shot no longer fails the task.
        if (Time::time() < actionTime - kDiveLead) return RUNNING;
        DropEverything();
        human->playingActionDic.Clear();
        isDiving = true;
    }
    FaceDrop();
    Queue(SLIDING);
    return RUNNING;
}

void Task_Human_Action_DefenceSkill::DropEverything() const {
    human->ClearStackAction();
    Queue(MOVE_STOP);
    Queue(RECEIVE_STOP);
}

void Task_Human_Action_DefenceSkill::FaceDrop() const {
    human->isRightDirection = game->GetBallDrop_Receive() >= XOf(*human);
}

void Task_Human_Action_DefenceSkill::Ended() {
    isDiving = false;
    actionTime = 0;
}

}  // namespace InGame
