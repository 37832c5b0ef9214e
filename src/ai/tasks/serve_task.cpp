/*
 * Runs one serve as a chain of steps, one tick at a time, from the walk to the line to the hit.
 * Accepts takes the attackers slot and rolls the kind of serve. Update then either plays the
 * under-hand serve, or charges, throws, plans the jump from the ball's flight and runs up to it.
 * The steps share `time`, first as the wait at the line and the charge, then, set back to zero at
 * the throw, as the clock of the run-up. Ended gives the slot back.
 */
#include "ai/tasks/serve_task.h"

#include <cmath>

#include "ai/tasks/tutorial_hints.h"
#include "app/game_manager.h"
#include "match_ui/controls/human_auto_controller.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/hud/in_game_ui.h"
#include "ui/windows/ui_manager.h"

namespace InGame {
namespace {

constexpr float kPauseAtLine = 0.5f;
// The walk aims past the line and is stopped there.
constexpr float kFarX = 40;

// Under manual control the user's serve is played the automatic way; this hands the player back.
void EndServeAssist() {
    if (GameManager::Instance().localInfo.controll() != LocalInfo::kControllManual) return;
    const Ref<InGameUI> hud = UIManager::Instance().GetOpened<InGameUI>();
    if (hud && hud->Controller->isSimple) hud->Controller->Simple(false);
}

}  // namespace

bool Task_Human_Action_Serve::Accepts() {
    if (IsTaken(context->attackers)) return false;
    if (!game->serveHuman || game->serveHuman != human || game->isLeftBall != human->isLeftTeam) return false;

    order = Step::Walk;
    time = 0;
    Choose(RollStrict(Rates().SpikeServePer) ? ServeType::Jump : ServeType::Under);
    Join(context->attackers);
    ballCount_Enter = game->ballCount;
    // Must follow Choose, which clears the flag. While it is set, Update goes no further than
    // WaitForButton, so the rolled serve gives way to the one that the button picks.
    isWait = IsAutoPlayer(*human);
    return true;
}

void Task_Human_Action_Serve::Choose(ServeType type) {
    serveType = type;
    // The lines lie away from the net: with TowardsNet 1 and a line at 9, dest is -9.
    dest = -human->TowardsNet() * (type == ServeType::Jump ? game->serveEndLinePosX : game->serveStartLinePosX);
    isWait = false;
}

HumanTask::Result Task_Human_Action_Serve::Update() {
    // The count may move on by the server's own touch, but anybody else's ends the task.
    if (game->ballCount != ballCount_Enter && !IsLastToucher(*human)) return FAILURE;
    human->FaceNet();
    if (isWait) {
        WaitForButton();
        return RUNNING;
    }
    switch (order) {
        case Step::Walk: WalkToLine(); break;
        // Not playing counts as finished, so this relies on the SERVE_UNDER that WalkToLine queued
        // having begun by the next tick.
        case Step::ServeUnder: return human->IsPlaying(SERVE_UNDER) ? RUNNING : SUCCESS;
        case Step::Charge:
            Queue(SERVE_CHARGE);
            order = Step::Charging;
            break;
        case Step::Charging: Charge(); break;
        case Step::Plan: PlanHit(); break;
        case Step::RunUp: RunUp(); break;
        case Step::Done: return game->serveHuman ? RUNNING : SUCCESS;
    }
    return RUNNING;
}

void Task_Human_Action_Serve::WaitForButton() {
    if (game->playerAutoController->IsOnUnderServe()) return Choose(ServeType::Under);
    if (game->playerAutoController->IsOnFloating()) return Choose(ServeType::Jump);
    TutorialHints(*game, *human).WaitingToServe();
}

void Task_Human_Action_Serve::WalkToLine() {
    const float x = XOf(*human);
    // The tolerance is two steps of walking, so that a step cannot jump over the line: at a speed
    // of 5 and a step of 0.02 he stops within 0.2 of it.
    if (std::abs(x - dest) > 2 * human->moveSpd() * kStep) return Queue(MOVE, {x < dest ? kFarX : -kFarX});

    if (human->IsPlaying(MOVE)) Queue(MOVE_STOP);
    if (!HasWaited(kPauseAtLine)) return;
    if (serveType == ServeType::Under) Queue(SERVE_UNDER);
    order = serveType == ServeType::Under ? Step::ServeUnder : Step::Charge;
}

// The count goes on from the pause at the line, so the charge is never full.
void Task_Human_Action_Serve::Charge() {
    // With a serveMaxChargeTime of 2 the count starts from about 0.5, so this lasts some 1.5
    // seconds.
    if (!HasWaited(human->serveMaxChargeTime)) return;
    Queue(SERVE);
    time = 0;
    order = Step::Plan;
}

// Tests before it adds, and never sets `time` back; a step that needs a fresh count must clear it.
bool Task_Human_Action_Serve::HasWaited(float seconds) {
    if (time >= seconds) return true;
    time += Time::deltaTime();
    return false;
}

void Task_Human_Action_Serve::PlanHit() {
    if (human->IsPlaying(SERVE)) return;
    const JumpPoint apex = AI_Context::CalcJumpMaxProperties(*human);
    const BallDrop crossing = PredictCrossing(apex.height + human->spikeOffset.y);
    const JumpPlan plan = PlanJump(crossing, human->spikeOffset.x, apex.time);
    dest = plan.x;
    jumpWaitTime = plan.wait;
    // The crossing time is absolute, while RunUp counts from zero: a crossing at 12.4, planned at
    // 11.0, gives 1.4.
    hitWaitTime = crossing.time - Time::time();
    order = Step::RunUp;
}

// The order of the branches is their priority: a due hit comes before the jump, and a due jump
// before any walking.
void Task_Human_Action_Serve::RunUp() {
    time += kStep;
    TutorialHints(*game, *human).JumpServing(time, hitWaitTime);

    const bool isAuto = IsAutoPlayer(*human);
    if (time >= hitWaitTime && !isAuto && !human->IsPlaying(JUMP_SPIKE_ATK)) {
        Hit();
    } else if (time >= jumpWaitTime) {
        if (!human->IsPlaying(JUMP)) Queue(JUMP);
    } else if (std::abs(dest) >= std::abs(XOf(*human))) {
        if (human->IsPlaying(MOVE)) Queue(MOVE_STOP);
    } else if (!human->IsPlaying(MOVE)) {
        Queue(MOVE, {dest});
    }
    // The automatic player has no timed hit; it takes a press during the jump.
    if (isAuto && human->IsPlaying(JUMP) && IsSpikePressed()) Hit();
}

void Task_Human_Action_Serve::Hit() {
    Spike(Technique::None);
    order = Step::Done;
}

void Task_Human_Action_Serve::Ended() {
    Leave(context->attackers);
    if (!IsAutoPlayer(*human)) return;
    isWait = false;
    EndServeAssist();
}

}  // namespace InGame
