/*
 * Sends an idle player back to the place of its team slot and lets go as soon as the play changes.
 * `Accepts` records the ball count, the ball's side and the player's receive position; `Update`
 * compares them with the present values before it asks for more walking.
 */
#include "ai/tasks/positioning_task.h"

#include <algorithm>
#include <cmath>

namespace InGame {

bool Task_Human_Action_Positioning::Accepts() {
    if (game->serveHuman || context->isReceive || !IsIdle(*human)) return false;
    dest = HomeX();
    if (IsHome()) return false;

    ballCountOld = game->ballCount;
    isLeftBallOld = BallX() < 0;
    receivePosXOld = human->receivePosX();
    return true;
}

HumanTask::Result Task_Human_Action_Positioning::Update() {
    if (IsReceiverWanted()) return SUCCESS;

    const bool isBallToTheRight = BallX() > XOf(*human);
    if (IsHome()) {
        SnapTo(dest);
        human->isRightDirection = isBallToTheRight;
        return SUCCESS;
    }
    if (game->ballCount != ballCountOld || (BallX() < 0) != isLeftBallOld) {
        Queue(MOVE_STOP);
        human->isRightDirection = isBallToTheRight;
        return SUCCESS;
    }
    if (human->receivePosX() != receivePosXOld || IsOpponentSpiking()) return SUCCESS;

    Queue(MOVE, {dest});
    // Unlike the first test, this one ends the walk even when the dig is already taken or the ball
    // is due on the other side.
    return context->isReceive ? SUCCESS : RUNNING;
}

void Task_Human_Action_Positioning::Ended() {
    // An abort from outside lets the walk go on.
    if (IsExecuting() || IsRunning()) Queue(MOVE_STOP);
}

// The player's index in the team picks the distance from the net, so the table needs an entry for
// every slot. A value of 4 means x = -4 for the left team and 4 for the right.
float Task_Human_Action_Positioning::HomeX() const {
    const GameTemplate::Team& team = human->Team();
    const auto slot = std::find(team.begin(), team.end(), human) - team.begin();
    return -human->TowardsNet() * game->positions_strategy.at(slot);
}

bool Task_Human_Action_Positioning::IsHome() const {
    // Closer than one frame's run counts as home: at 5 units a second and 0.02 s, that is under
    // 0.1.
    return std::abs(dest - XOf(*human)) < human->moveSpd() * Time::deltaTime();
}

bool Task_Human_Action_Positioning::IsReceiverWanted() const {
    return !game->serveHuman && context->isReceive && IsBallOnOwnSide() && context->defencers.empty();
}

bool Task_Human_Action_Positioning::IsOpponentSpiking() const {
    const GameTemplate::Team& opponents = game->TeamOf(!human->isLeftTeam);
    return std::any_of(opponents.begin(), opponents.end(),
                       [](const Human* opponent) { return opponent->IsPlaying(JUMP_SPIKE_ATK); });
}

}  // namespace InGame
