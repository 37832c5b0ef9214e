/*
 * Plays one physics step for one player. `Run` gives each playing action its turn through `Play`;
 * the handlers write their wish into `move` and note finished actions in `ended`. Only then is the
 * summed position clamped to the court and applied, and the ended actions are removed last.
 * Handlers read `position` as it was at the start of the step.
 */
#include "match/player/action_step.h"

#include "match/game_template.h"
#include "match/player/human.h"

namespace InGame {

using enum eHumanAction;

ActionStep::ActionStep(Human& human, GameTemplate& game) : human(human), game(game), position(human.LocalPosition()) {}

void ActionStep::Run() {
    PlayingActions& playing = human.playingActionDic;
    for (const eHumanAction action : playing.Slots()) {
        if (ActionParams* params = playing.Find(action)) Play(action, *params);
    }
    ClampToCourt();
    human.Owner().SetLocalPosition(position + move);
    for (int i = 0; i < endedCount; ++i) playing.Remove(ended[i]);
}

void ActionStep::Play(eHumanAction action, ActionParams& params) {
    // A stop request lives for one step: it ends itself first, then the action it stops.
    const auto stop = [&](eHumanAction stopped) {
        End(action);
        End(stopped);
    };
    // clang-format off
    switch (action) {
        case IDLE:            return End(IDLE);
        case MOVE:            return Move(params);
        case MOVE_STOP:       return stop(MOVE);
        case RECEIVE:         return Receive(params);
        case RECEIVE_STOP:    return stop(RECEIVE);
        case RECEIVE_END:     return ReceiveEnd(params);
        case TOSS:            return Toss();
        case TOSS_STOP:       return stop(TOSS);
        case TOSS_END:        return TossEnd(params);
        case SERVE_UNDER:     return Swing(SERVE_UNDER, params);
        case SERVE_CHARGE:    return ServeCharge(params);
        case SERVE:           return Serve(params);
        case SLIDING:         return Slide(params);
        case BLOCKING_CHARGE: return BlockCharge(params);
        case BLOCKING:        return Block(params);
        case JUMP:            return Jump(params);
        case JUMP_PAINT_ATK:
        case JUMP_SPIKE_ATK:
        case JUMP_TOSS:       return JumpAttack(action, params);
        case Max:             return;
    }
    // clang-format on
}

void ActionStep::ClampToCourt() {
    // Both limits are distances from the net. A server holding the ball stays between the serve
    // lines; once it is tossed, the server on the floor must stay behind the court's end line,
    // while one in the air may fly on as far as the net.
    float inner = game.netPosX;
    float outer = game.endLinePosX;
    if (human.isServeHuman()) {
        outer = game.serveEndLinePosX;
        if (human.isHandBall()) {
            inner = game.serveStartLinePosX;
        } else if (!human.isJumping()) {
            inner = game.courtEndLinePosX;
        }
    }

    // Multiplying by `side` turns x into a distance from the net for either team. With `inner`
    // 0.5, a left player at -1 moving +0.8 would stand 0.2 from the net, so the move is cut to 0.5
    // and ends at -0.5.
    const float side = -human.TowardsNet();
    if ((position.x + move.x) * side < inner) move.x = inner * side - position.x;
    if ((position.x + move.x) * side > outer) move.x = outer * side - position.x;
}

void ActionStep::End(eHumanAction action) {
    const auto end = ended.begin() + endedCount;
    // Several handlers may end the same action in one step; noting it once keeps `endedCount`
    // within the fixed array.
    if (std::find(ended.begin(), end, action) == end) ended[endedCount++] = action;
}

bool ActionStep::CountDown(eHumanAction action, ActionParams& params) {
    // The test comes before the subtraction and is strict, so a delay of exactly 0 still lasts one
    // more step.
    if (params.Number(eActionParam::Delay) < 0) {
        End(action);
        return false;
    }
    params.Add(eActionParam::Delay, -kStep);
    return true;
}

}  // namespace InGame
