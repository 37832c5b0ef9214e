// Who serves and whether the ball is still in hand. Every mode that has serves inherits this and answers it from
// `GameTemplate::Serving`; the players and the ball know no more of the mode's kind than that.
#pragma once

#include "engine/core/ref.h"

namespace InGame {

class Human;

struct ServeState {
    bool isServeHandBall = false;
    Ref<Human> serveHuman;      // Until the under-hand serve is struck or the jump serve takes off.
    Ref<Human> serveJumpHuman;  // From that take-off.
    // Whether the jump server gives up its mark on touching the floor; in the training it keeps it.
    bool landingEndsJumpServe = true;
};

}  // namespace InGame
