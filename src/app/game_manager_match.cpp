#include "app/game_manager.h"
#include "engine/scene/scenes.h"
#include "match/game_3vs3.h"

using namespace InGame;

// Players, ball and AI ask many times a step, so the typed answers are kept beside the mode.
GameTemplate* GameManager::game() {
    if (GameTemplate* cached = _game) return cached;

    const Ref<Object> world = Service<Scenes>().Find(GameTemplate::kObjectName);
    if (!world) return nullptr;
    _game = world->Get<GameTemplate>();
    _game_VsMode = _game.As<GameTemplate_VsMode>();
    _game_3vs3 = _game.As<Game_3vs3>();
    return _game;
}

GameTemplate_VsMode* GameManager::game_VsMode() { return game() ? _game_VsMode.Get() : nullptr; }

Game_3vs3* GameManager::game_3vs3() { return game() ? _game_3vs3.Get() : nullptr; }

AI_Context* GameManager::ai_context() {
    const Game_3vs3* match = game_3vs3();
    return match ? match->ai_context.get() : nullptr;
}
