#include "app/scenes/intro_scene.h"

#include "app/game_manager.h"
#include "app/scenes/scene_names.h"
#include "engine/scene/scenes.h"

REGISTER_COMPONENT(IntroScene);

namespace {

constexpr float kSplashSeconds = 3;

// The gates are free functions because their scenes replace the intro, whose component is then gone.
void LoadTitle() { Service<Scenes>().Load(kTitleScene); }

}  // namespace

void IntroScene::OnStart() {
    GameManager::Instance();
    After(Seconds(kSplashSeconds), LoadTitle);
}
