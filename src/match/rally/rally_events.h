// What happens in a rally, as a commentator would name it: the kinds of touch and the ways in which a point is won.
#pragma once

#include "engine/core/enum_names.h"

namespace InGame {

// `serve_toss` is the jump server's throw to itself; `other` leaves the ball alone, and so does `dropped`, a jump
// server's swing at somebody else's ball.
NAMED_ENUM(eTouchKind, serve_under, serve_toss, serve_jump, receive, slide, toss, back_toss, jump_toss, quick, spike,
           back_attack, feint, block, skill, other, dropped);

NAMED_ENUM(eScoringType, normal = 1, serve_ace, serve_miss, touch_out, attack_out, four_touches);

}  // namespace InGame
