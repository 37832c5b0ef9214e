// The start component of every match scene. It starts the scene's mode once the shared managers are ready.
#pragma once

#include "app/scenes/scene_entry.h"

namespace InGame {

class GameScene final : public SceneEntry {
private:
    void OnReady() override;
};

}  // namespace InGame
