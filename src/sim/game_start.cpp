/*
 * Brings the game and its scenes up by running engine frames by hand until the work they wait for
 * is done.
 */
#include "sim/game_start.h"

#include "app/game_manager.h"
#include "engine/scene/scenes.h"

namespace sim {
namespace {

constexpr float kStartUpFrameSeconds = 0.02f;
// At 0.02 seconds a frame, 20 seconds of game time.
constexpr int kStartUpFrames = 1000;

}  // namespace

void StartUp() {
    GameManager& manager = GameManager::Instance();
    manager.StartRoutine(manager.InitDefaultManagerAsync({}));
    for (int frame = 0; !manager.IsInitComplated; ++frame) {
        if (frame == kStartUpFrames) throw Error("the game did not start up");
        Engine::Get().RunFrame(kStartUpFrameSeconds);
    }
    manager.localInfo.SetControll(LocalInfo::kControllAi);
}

void LoadScene(const char* name) {
    const Future<> loaded = Service<Scenes>().Load(name);
    // A frame of no length gives the load its turn without moving game time on.
    Engine::Get().RunFrame(0);
    loaded.Get();
}

}  // namespace sim
