/*
 * Sets the sideways move and the facing of a player on foot. Walking, digging and setting all end
 * up in `WalkTo`, which covers one stride or the rest of the way; digs and sets take their target
 * from where the ball will drop and turn to the net on arrival. The two end actions close the dig
 * or set and hold the player until their delay runs out.
 */
#include "match/game_template.h"
#include "match/player/action_step.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"

namespace InGame {

using enum eHumanAction;
using Param = eActionParam;

namespace {

// These only suspend the walk: MOVE keeps its slot and target and goes on once they are over,
// unless something ends it.
constexpr ActionSet kPausesMove{SERVE_UNDER, SERVE_CHARGE, SERVE, MOVE_STOP, SLIDING, RECEIVE, RECEIVE_END, TOSS};
constexpr ActionSet kPausesReceive{RECEIVE_STOP, RECEIVE_END};
constexpr ActionSet kPausesToss{SLIDING, TOSS_STOP, TOSS_END};

}  // namespace

void ActionStep::Move(const ActionParams& params) {
    if (human.playingActionDic.ContainsAny(kPausesMove)) return;
    const float target = params.Number(Param::movePosX);
    if (WalkTo(target)) End(MOVE);
    // In the air the player drifts towards the target without turning.
    if (!human.isJumping()) FaceTowards(target);
}

void ActionStep::Receive(ActionParams& params) {
    if (human.IsPlaying(SLIDING)) return End(RECEIVE);
    if (human.playingActionDic.ContainsAny(kPausesReceive) || human.isJumping()) return;

    const float target = human.receivePosX();
    // Cleared first, so that each early return below leaves it false; only a stance not yet
    // reached sets it.
    params.SetFlag(Param::Move, false);
    if (IsAcrossNet(target)) return human.FaceNet();

    if (std::abs(position.x) <= game.netPosX && std::abs(target) <= game.netPosX) {
        // With both the player and the drop inside the net zone there is nowhere to walk, so the
        // player is put on its own side's net line in a single step.
        move.x = -human.TowardsNet() * game.netPosX - position.x;
        human.FaceNet();
    } else {
        params.SetFlag(Param::Move, !TakeStanceAt(target));
    }
    human.colliderController->Show(human.colliderController->receiveCollider);
}

void ActionStep::ReceiveEnd(ActionParams& params) {
    if (human.IsPlaying(SLIDING)) return End(RECEIVE_END);
    End(RECEIVE);
    // Without a level there is no recoil to play, so the action ends at once.
    if (!params.Has(Param::defenceLevel)) return End(RECEIVE_END);

    // The recoil was admitted as a distance; from here on it is a place.
    if (params.Flag(Param::ReceiveStart)) {
        params.SetFlag(Param::ReceiveStart, false);
        // A negative distance leads away from the net for both teams: with -3, a left player at -4
        // gets the target -7 and a right player at 4 gets 7.
        params.Set(Param::movePosX, human.Owner().Position().x + human.TowardsNet() * params.Number(Param::movePosX));
    }
    // `WalkTo` leaves the facing alone, so the player backs away while still looking at the net.
    WalkTo(params.Number(Param::movePosX));
    if (CountDown(RECEIVE_END, params)) human.FaceNet();
}

void ActionStep::Toss() {
    if (human.playingActionDic.ContainsAny(kPausesToss) || human.isJumping()) return;
    const float target = human.tossPosX();
    if (IsAcrossNet(target)) return human.FaceNet();
    TakeStanceAt(target);
}

void ActionStep::TossEnd(ActionParams& params) {
    End(TOSS);
    if (CountDown(TOSS_END, params)) human.FaceNet();
}

bool ActionStep::WalkTo(float target) {
    const float groundSpeed = human.moveSpd();
    // The last stretch is cut to the exact distance, or the player would step to and fro across
    // the target. At speed 5 and a step of 0.02 that holds for less than 0.1.
    if (std::abs(position.x - target) < groundSpeed * kStep) {
        move.x = target - position.x;
        return true;
    }
    const float stride = (human.isJumping() ? human.jumpMoveSpd : groundSpeed) * kStep;
    move.x = position.x < target ? stride : -stride;
    return false;
}

bool ActionStep::TakeStanceAt(float target) {
    const bool arrives = WalkTo(target);
    if (arrives) {
        human.FaceNet();
    } else {
        FaceTowards(target);
    }
    return arrives;
}

void ActionStep::FaceTowards(float target) { human.isRightDirection = position.x < target; }

// The left team's far side is x above 0, the right team's x below 0; 0 itself counts as the
// player's own side.
bool ActionStep::IsAcrossNet(float x) const { return x * human.TowardsNet() > 0; }

}  // namespace InGame
