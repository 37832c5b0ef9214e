/*
 * Chooses who digs the ball and times the dig, and also handles the user's own slide and the
 * stance for a second touch. A player runs the choice for the whole team and accepts only if the
 * answer is itself. `Calc_Properties` fills the timing fields that `Update` later counts against,
 * in fixed steps from acceptance. The `defencers` role records the outcome: while it is taken,
 * mates no longer qualify, and `Ended` gives it up.
 */
#include "ai/tasks/receive_tasks.h"

#include <cmath>

#include "ai/tasks/tutorial_hints.h"
#include "match_ui/controls/human_auto_controller.h"
#include "profile/user_info.h"

namespace InGame {
namespace {

constexpr float kFarthestReceiver = 50;

}  // namespace

bool Task_Human_Action_Receive::Accepts() {
    if (GetChoiceHuman() != human) return false;
    ballCountOld = game->ballCount;
    isStarted = false;
    _time = 0;
    Join(context->defencers);
    human->ClearStackAction();
    return true;
}

// Goes through the positions in the order of `prioritys`. The user's player is chosen only when
// already digging and able to be there in time; another player must be free and in time. If a free
// player is too late, the one nearest the drop is kept as a fallback, but someone later in the
// order who is in time still comes first.
const Human* Task_Human_Action_Receive::GetChoiceHuman() {
    const Human* fallback = nullptr;
    for (const ePositionType position : prioritys) {
        if (position == ePositionType::MB && context->isBlocking) continue;
        Human* mate = MateAt(position);
        if (!mate) continue;

        if (mate->isPlayer()) {
            if (!Calc_Properties(*mate) || !mate->IsPlaying(RECEIVE)) continue;
            ListManualReceiver(*mate);
            return mate;
        }
        if (!IsAbleThisTask(*mate)) continue;
        if (Calc_Properties(*mate)) return mate;
        if (fallback) continue;

        fallback = NearestToDrop();
        // In the tutorial the automatic player takes the fallback's place, provided it is on this
        // side.
        if (fallback && game->TutorialProgress && IsOwnSide(game->PlayerAuto)) fallback = game->PlayerAuto;
        if (fallback == human && Rates().isAbleSliding()) isSliding = true;
    }
    return fallback;
}

bool Task_Human_Action_Receive::IsAbleThisTask(const Human& player) const {
    if (!context->isReceive || game->serveHuman || IsSkillShotInFlight() || IsOwnServeInFlight()) return false;
    if (game->TutorialProgress && !IsAutoPlayer(player)) return false;

    const float dropX = game->GetBallDrop_Receive();
    if (!IsBallOnOwnSide() || !IsOwnSide(dropX)) return false;
    // A ball that will land beyond the end line is let go, unless `ComesOffBlock` holds.
    if (std::abs(dropX) > game->courtEndLinePosX && !ComesOffBlock()) return false;

    if (!IsAtMostMoving(player)) return false;
    for (const ActionRequest& request : player.StackActionList()) {
        // Any other queued request means that the player is already committed to something.
        if (!ActionSet{IDLE, MOVE, MOVE_STOP}.Contains(request.action)) return false;
    }
    return !IsTaken(context->defencers) && !IsTaken(context->attackers);
}

// Say the ball falls for 0.8 s. A run of 0.6 s is enough, and one of exactly 0.8 s still is. A run
// of 1.0 s needs a slide: one that arrives after 0.5 s passes and waits 0.3 s first, while one of
// 0.9 s, or of zero or less, refuses.
bool Task_Human_Action_Receive::Calc_Properties(const Human& player) {
    if (IsOwnServeInFlight()) return false;
    _fallEndTime = Crossing(game->receivePosY).time - Time::time();
    _moveEndTime = TimeToWalk(player, player.receivePosX());
    if (_moveEndTime <= _fallEndTime) return true;

    if (!context->PerInfo(player).isAbleSliding()) return false;
    _slidingArrivalTime = AI_Context::CalcSlidingArrivalTime(player, player.receivePosX());
    if (_slidingArrivalTime <= 0 || _slidingArrivalTime > _fallEndTime) return false;
    _slidingWaitTime = _fallEndTime - _slidingArrivalTime;
    return true;
}

// Null when everybody is 50 or more away from the drop. At equal distances the earlier player in
// the team wins.
const Human* Task_Human_Action_Receive::NearestToDrop() const {
    const Human* nearest = nullptr;
    float shortest = kFarthestReceiver;
    for (const Human* mate : human->Team()) {
        const float distance = std::abs(XOf(*mate) - game->GetBallDrop_Receive());
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = mate;
    }
    return nearest;
}

// The user's player runs no tree that could give the role up, so a listener does that when the dig is over.
void Task_Human_Action_Receive::ListManualReceiver(Human& player) const {
    // The choice can run again while the user is still digging, so this keeps the player to one
    // entry and one listener.
    if (Holds(context->defencers, player)) return;
    context->defencers.emplace_back(&player);
    // Captures the blackboard and the player but not the task, as it may be called long after this
    // method has returned.
    player.onAppPlayingAction.Add(context, [board = context, &player] {
        if (!player.playingActionDic.ContainsAny({RECEIVE_STOP, RECEIVE_END})) return;
        Leave(board->defencers, player);
        player.onAppPlayingAction.Remove(board);
    });
}

HumanTask::Result Task_Human_Action_Receive::Update() {
    if (HasTeamMates() && IsOwnServeInFlight()) return FAILURE;
    if (!ComesOffBlock()) {
        // The dig has succeeded once the own side has touched the ball and `isReceive` is down.
        // Any other change of the ball count is a failure.
        const bool isDug = game->ballCount > 0 && !context->isReceive && WasTouchedByOwnSide();
        if (isDug || game->ballCount != ballCountOld) {
            Queue(RECEIVE_STOP);
            return isDug ? SUCCESS : FAILURE;
        }
    }
    if (!context->isReceive) return FAILURE;

    _time += kStep;
    TutorialHints(*game, *human).Receiving(_time, _fallEndTime);
    if (!isStarted) StartDig();
    return RUNNING;
}

void Task_Human_Action_Receive::StartDig() {
    if (human->IsPlaying(SLIDING)) return;
    // Slides only if the run cannot beat the ball. With a fall of 0.8 s and a slide of 0.5 s,
    // nothing is queued until `_time` reaches 0.3.
    if (isSliding && _fallEndTime <= _moveEndTime) {
        if (_time < _slidingWaitTime) return;
        human->ClearStackAction();
        human->isRightDirection = human->receivePosX() >= XOf(*human);
        Queue(SLIDING);
    } else {
        if (human->IsPlaying(RECEIVE)) return;
        Queue(RECEIVE);
    }
    isStarted = true;
}

void Task_Human_Action_Receive::Ended() {
    Queue(RECEIVE_STOP);
    Leave(context->defencers);
    // A choice that ended in a refusal may have set this, so clearing it here keeps it out of the
    // next dig.
    isSliding = false;
    _slidingArrivalTime = 0;
}

bool Task_Human_Action_Sliding::Accepts() {
    return !human->IsPlaying(SLIDING) && IsAutoPlayer(*human) && game->playerAutoController->IsOnSliding();
}

// Done in a single step, so the mission advances once for each run of the task. The drop is
// predicted afresh, since the facing must be right before the slide is queued.
HumanTask::Result Task_Human_Action_Sliding::Update() {
    human->isRightDirection = XOf(*human) < PredictCrossing(game->receivePosY).x;
    Queue(SLIDING);
    game->userInfo().RunMission(eMissionType::SLIDING, 1);
    return SUCCESS;
}

// Answers the second touch when the first stayed on the own side. The last toucher is refused only
// if there are mates, so a team of one can follow up its own dig.
bool Task_Human_Action_Revival::Accepts() {
    return game->ballCount == 2 && !context->isReceive && !IsRepeatedTouch() && IsBallOnOwnSide() &&
           !WasTouchedByOtherSide() && IsIdle(*human);
}

HumanTask::Result Task_Human_Action_Revival::Update() {
    if (!IsBallOverOwnCourt() || IsOwnServeInFlight()) return FAILURE;
    // The count moving on means that the touch has been made, so the stance is dropped.
    if (game->ballCount != 2) {
        Queue(RECEIVE_STOP);
        return SUCCESS;
    }
    if (!human->IsPlaying(RECEIVE)) Queue(RECEIVE);
    return RUNNING;
}

}  // namespace InGame
