#include "match/game_template.h"
#include "match/player/action_step.h"
#include "match/player/human.h"
#include "match/player/serve_state.h"

namespace InGame {

using enum eHumanAction;
using Param = eActionParam;

// A low leap the way the player faces, a skid, and a while on the floor.
void ActionStep::Slide(ActionParams& params) {
    if (human.isJumping() || params.Flag(Param::JumpStart)) {
        Fly(params);
    } else {
        Land();
        if (params.Number(Param::AccelerationX) <= 0) {
            CountDown(SLIDING, params);
            return;
        }
        params.Add(Param::AccelerationX, -human.slidingFriction * kStep);
    }
    const float stride = params.Number(Param::AccelerationX) * kStep;
    move.x = human.isRightDirection ? stride : -stride;
}

void ActionStep::BlockCharge(ActionParams& params) {
    if (!human.isBlockingPosition() || human.isJumping()) return End(BLOCKING_CHARGE);
    params.Set(Param::ChargeTime, std::min(params.Number(Param::ChargeTime) + kStep, human.blockMaxChargeTime));
}

void ActionStep::Block(ActionParams& params) {
    if (const ActionParams* charge = human.playingActionDic.Find(BLOCKING_CHARGE)) {
        End(BLOCKING_CHARGE);
        const float gainPerSecond = (human.blockMaxJumpPow() - human.blockMinJumpPow) / human.blockMaxChargeTime;
        params.Set(Param::AccelerationY, human.blockMinJumpPow + gainPerSecond * charge->Number(Param::ChargeTime));
    }
    if (human.isJumping() || (params.Flag(Param::JumpStart) && params.Number(Param::AccelerationY) > 0)) {
        Fly(params);
        human.FaceNet();
        return;
    }
    Land();
    End(BLOCKING);
}

void ActionStep::Jump(ActionParams& params) {
    if (human.isServeHuman()) {
        game.Serving()->serveHuman = nullptr;
        game.Serving()->serveJumpHuman = &human;
        params.SetFlag(Param::Serve, true);
    }
    if (params.Number(Param::Delay) > 0) return params.Add(Param::Delay, -kStep);
    if (human.isJumping() || params.Flag(Param::JumpStart)) {
        Fly(params);
        human.FaceNet();
        return;
    }
    Land();
    for (const eHumanAction action : {JUMP, JUMP_PAINT_ATK, JUMP_SPIKE_ATK, JUMP_TOSS}) End(action);
}

// The landing ends an attack. One made without a jump ends with its window, or it would refuse every jump for good.
void ActionStep::JumpAttack(eHumanAction attack, ActionParams& params) {
    if (!human.IsPlaying(JUMP) && params.Number(Param::Delay) < 0) End(attack);
    params.SetFlag(Param::Start, false);
    params.Add(Param::Delay, -kStep);
}

// The move comes before the gravity; the AI's jump predictions count on that order.
void ActionStep::Fly(ActionParams& params) {
    params.SetFlag(Param::JumpStart, false);
    move.y = params.Number(Param::AccelerationY) * kStep;
    params.Add(Param::AccelerationY, -game.humanGravity * kStep);
}

}  // namespace InGame
