/*
 * Connects the tree's hooks to a leaf's own methods and supplies the tests and requests that
 * leaves share. `OnBegin` finds the player, the match and the blackboard, and aborts the tree when
 * the leaf refuses. Helpers that use these three pointers need `OnBegin` to have run first.
 */
#include "ai/tasks/human_task.h"

#include <algorithm>
#include <cmath>

#include "app/game_manager.h"
#include "match/ball/ball.h"
#include "match/player/human_animation.h"
#include "match/view/human_y_mover.h"
#include "match_ui/controls/human_auto_controller.h"

namespace InGame {

// Pointers are kept once found, so a later begin looks up only those still null. The blackboard is
// tested before `Accepts`, which can therefore use it unchecked.
void HumanTask::OnBegin(Tree& tree) {
    if (!human) human = tree.subject->Get<Human>();
    if (!game) game = GameManager::Instance().game_3vs3();
    if (!context) context = GameManager::Instance().ai_context();
    if (!context || !Accepts()) Abort(tree);
}

void HumanTask::OnAbort(Tree& /*tree*/) {
    if (context) Aborted();
}

void HumanTask::OnEnd(Tree& /*tree*/) {
    if (context) Ended();
}

bool HumanTask::IsAtMostMoving(const Human& player) {
    const ActionSet playing = player.playingActionDic.Keys();
    // An empty set passes as well; two actions at once do not, even if they are a move and an
    // idle.
    return playing.Count() <= 1 && playing.Without({MOVE, IDLE}).Empty();
}

float HumanTask::TimeToWalk(const Human& player, float x) { return std::abs(x - XOf(player)) / player.moveSpd(); }

Human* HumanTask::MateAt(ePositionType position) const {
    for (Human* mate : human->Team()) {
        if (mate->ePositionType == position) return mate;
    }
    return nullptr;
}

float HumanTask::BallX() const { return game->ball().Owner().Position().x; }

bool HumanTask::IsSkillShotInFlight() const { return game->ball().skillStep == eSkillStep::BEGIN; }

BallDrop HumanTask::PredictCrossing(float height) const {
    // The height is registered before the path is predicted, so that the prediction can include
    // its crossing.
    game->trajectory().SetBallDrop(height, 0);
    Predict();
    return Crossing(height);
}

bool HumanTask::Holds(const Role& role, const Human& player) {
    return std::find(role.begin(), role.end(), &player) != role.end();
}

bool HumanTask::IsTaken(const Role& role) const {
    return std::any_of(role.begin(), role.end(),
                       [this](const Human* holder) { return IsOwnSide(holder) && !IsLastToucher(*holder); });
}

Human* HumanTask::FirstOfOwnSide(const Role& role) const {
    for (Human* holder : role) {
        if (IsOwnSide(holder)) return holder;
    }
    return nullptr;
}

void HumanTask::Leave(Role& role, const Human& player) { std::erase(role, &player); }

// At 5 units a second and a step of 0.02 s, the limit is 0.2.
bool HumanTask::IsCloseTo(float x) const { return std::abs(x - XOf(*human)) < 2 * human->moveSpd() * kStep; }

void HumanTask::SnapTo(float x) const { human->SetLocalX(x); }

void HumanTask::MoveTo(float x) const {
    if (!IsCloseTo(x)) return Queue(MOVE, {x});
    SnapTo(x);
    Queue(MOVE_STOP);
}

void HumanTask::TrackBall(bool isTracking) const {
    if (human->yMover) human->yMover->isTrackingBall = isTracking;
}

void HumanTask::Spike(Technique technique) const {
    // Set before the request is queued, so the index is in place when the hit plays.
    human->techniqueIdx = static_cast<int>(technique);
    Queue(JUMP_SPIKE_ATK);
}

bool HumanTask::IsSpikePressed() const { return game->playerAutoController->IsOnSpike(); }

void HumanTask::CancelReceive() const {
    Queue(RECEIVE_STOP);
    human->animation->Flag(Human_Animation::AnimationFlag::RECEIVE_SUCCESS, false);
}

// For the left team, a crossing at x = -1 and a reach of 0.3 put the body at -1.3. If the ball is
// 1.5 s away and the hand needs 0.5 s from take-off, the wait is 1.0 s; a run of 0.7 s then leaves
// 0.3 s to spare. A spare time of exactly 0 counts as out of reach.
HumanTask::JumpPlan HumanTask::PlanJump(BallDrop crossing, float reach, float timeToHit) const {
    const float x = crossing.x - human->TowardsNet() * reach;
    const float wait = crossing.time - Time::time() - timeToHit;
    return {.x = x, .wait = wait, .timeToHit = timeToHit, .spareTime = wait - TimeToWalk(*human, x)};
}

}  // namespace InGame
