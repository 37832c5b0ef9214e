/*
 * Translates this frame's key changes into requests on the player's queue. What a key asks for
 * depends on whether the player is in the air, near the net or about to serve, while releases and
 * walking are handled the same everywhere. Nothing here moves the player; its next physics step
 * decides which requests to admit.
 */
#include "match/player/developer_keys.h"

#include "engine/widgets/input.h"
#include "match/player/human.h"

namespace InGame {

using enum eHumanAction;

namespace {

// No court line lies farther out, so a held key walks until the court ends.
constexpr float kFarAway = 40;

void QueueInAir(Human& human, const Input& input) {
    if (input.KeyDown(Key::J)) human.AddStackAction(JUMP_PAINT_ATK);
    if (input.KeyDown(Key::K) || input.KeyDown(Key::I)) human.AddStackAction(JUMP_TOSS);
    if (input.KeyDown(Key::L)) human.AddStackAction(JUMP_SPIKE_ATK);
}

void QueueOnFloor(Human& human, const Input& input) {
    // Should the key go down and up within one frame, the charge is queued before its release.
    const auto chargeAndRelease = [&](eHumanAction charge, eHumanAction release) {
        if (input.KeyDown(Key::K)) human.AddStackAction(charge);
        if (input.KeyUp(Key::K)) human.AddStackAction(release);
    };
    if (input.KeyDown(Key::J)) human.AddStackAction(human.isServeHuman() ? SERVE_UNDER : SLIDING);
    // Near the net K blocks, with the ball in hand it charges a serve, and elsewhere it digs.
    if (human.isBlockingPosition()) {
        chargeAndRelease(BLOCKING_CHARGE, BLOCKING);
    } else if (human.isHandBall()) {
        chargeAndRelease(SERVE_CHARGE, SERVE);
    } else if (input.KeyDown(Key::K)) {
        human.AddStackAction(RECEIVE);
    }
    if (input.KeyDown(Key::I)) human.AddStackAction(TOSS);
    if (input.KeyDown(Key::L)) human.AddStackAction(JUMP);
}

void QueueWalk(Human& human, const Input& input) {
    for (const int way : WalkKeyTurns(input)) {
        if (way == 0) {
            human.AddStackAction(MOVE_STOP);
        } else {
            human.AddStackAction(MOVE, {way * kFarAway});
        }
    }
}

}  // namespace

void QueueDeveloperKeys(Human& human) {
    const Input& input = Service<Input>();
    if (human.isJumping()) {
        QueueInAir(human, input);
    } else {
        QueueOnFloor(human, input);
    }
    // Sent whatever the player is doing now, since its state may have changed while the key was
    // held; a dig or set would otherwise outlast its key.
    if (input.KeyUp(Key::K)) human.AddStackAction(RECEIVE_STOP);
    if (input.KeyUp(Key::I)) human.AddStackAction(TOSS_STOP);
    QueueWalk(human, input);
}

// A press turns the walk; a release turns it to the key still held, or stops it.
std::vector<int> WalkKeyTurns(const Input& input) {
    // Pressing A while D is held gives -1, and letting go of A then gives 1. A tap within one
    // frame gives -1 and then 0, so the walk still stops. If both go down together, A wins.
    std::vector<int> turns;
    if (input.KeyDown(Key::A)) {
        turns.push_back(-1);
    } else if (input.KeyDown(Key::D)) {
        turns.push_back(1);
    }
    if (input.KeyUp(Key::A) || input.KeyUp(Key::D)) {
        turns.push_back(input.KeyHeld(Key::A) ? -1 : (input.KeyHeld(Key::D) ? 1 : 0));
    }
    return turns;
}

}  // namespace InGame
