#include "app/scenes/main_scene.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"

REGISTER_COMPONENT(MainScene);

void MainScene::OnReady() {
    SoundManager::Instance().PlayBGM(BGM);
    Time::SetTimeScale(eTimeScaleType::Default);
    GameManager::Instance().Save();
}
