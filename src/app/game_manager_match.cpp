/*
 * Finds the match mode standing in the scene and answers for it by kind, searching only while no
 * reference is kept.
 */
#include "app/game_manager.h"
#include "engine/scene/scenes.h"
#include "match/game_3vs3.h"
#include "match_ui/mini_game/game_mini_game.h"
#include "match_ui/step_tutorial/game_tutorial.h"
#include "match_ui/training/game_training.h"

using namespace InGame;

GameTemplate* GameManager::FindGame() {
    const Ref<Object> world = Service<Scenes>().Find(GameTemplate::kObjectName);
    if (!world) return nullptr;
    // All three references are set together, so once `game()` finds the first one filled, the
    // typed two belong to that same mode.
    _game = world->Get<GameTemplate>();
    _game_VsMode = _game.As<GameTemplate_VsMode>();
    _game_3vs3 = _game.As<Game_3vs3>();
    return _game;
}

Game_MiniGame* GameManager::game_miniGame() { return dynamic_cast<Game_MiniGame*>(game()); }

Game_Training* GameManager::game_Training() { return dynamic_cast<Game_Training*>(game()); }

Game_Tutorial* GameManager::game_tutorial() { return dynamic_cast<Game_Tutorial*>(game()); }

AI_Context* GameManager::ai_context() {
    const Game_3vs3* match = game_3vs3();
    return match ? match->ai_context.get() : nullptr;
}
