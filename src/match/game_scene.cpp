/*
 * Looks up the scene's mode through GameManager and calls its Init, throwing if there is none so
 * that the scene cannot start without one.
 */
#include "match/game_scene.h"

#include "app/game_manager.h"
#include "engine/core/error.h"
#include "match/game_template.h"

namespace InGame {

REGISTER_COMPONENT(GameScene);

void GameScene::OnReady() {
    GameTemplate* mode = GameManager::Instance().game();
    if (!mode) throw Error("the scene has no match mode on an object named {}", GameTemplate::kObjectName);
    mode->Init();
}

}  // namespace InGame
