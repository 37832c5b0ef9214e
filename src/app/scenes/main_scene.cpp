/*
 * Sets up the lobby once the shared start-up is done, and puts the clock back to normal speed,
 * whatever mode was set before.
 */
#include "app/scenes/main_scene.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "lobby/main/main_lobby_ui.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(MainScene);

void MainScene::OnReady() {
    UIManager::Instance().Open<MainLobbyUI>(UI::OutGame);
    SoundManager::Instance().PlayBGM(BGM);
    Time::SetTimeScale(eTimeScaleType::Default);
    GameManager::Instance().Save();
}
