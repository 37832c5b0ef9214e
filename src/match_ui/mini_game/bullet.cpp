/*
 * Runs a ball's life timer, which ignores a second start while running, and pools the ball once it
 * passes the screen's left edge.
 */
#include "match_ui/mini_game/bullet.h"

#include "app/game_manager.h"
#include "match/ball/ball.h"
#include "match_ui/mini_game/game_mini_game.h"
#include "match_ui/practice/staging.h"

namespace InGame {

REGISTER_COMPONENT(Bullet);

void Bullet::StartTimer(float seconds, Callback action) {
    if (!timer.Running()) timer = After(Seconds(seconds), std::move(action));
}

void Bullet::OnStep() {
    if (Owner().Position().x < ScreenLeftX()) GameManager::Instance().game_miniGame()->ReturnToPool(*Get<Ball>());
}

}  // namespace InGame
