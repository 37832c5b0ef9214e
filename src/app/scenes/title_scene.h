// Shows the title while start-up runs. Once no window of the login is waiting for an answer it moves on by itself:
// to the lobby, or on first play straight into the automatic tutorial.
#pragma once

#include "app/scenes/scene_entry.h"

class TitleScene final : public SceneEntry {
private:
    void OnReady() override { StartRoutine(TitleProcess()); }
    Routine TitleProcess();
};
