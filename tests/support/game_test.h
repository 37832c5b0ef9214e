// A fixture with the game started up, a new profile, and a root canvas to open windows on. No scene of the game is
// loaded.
#pragma once

#include "app/game_manager.h"
#include "support/engine_test.h"
#include "ui/windows/ui_manager.h"

class GameTest : public EngineTest {
protected:
    // Long enough for a closing window to be gone and the touch blocker released.
    static constexpr float kFadeSeconds = 0.3f;

    GameTest() { StartUp(); }

    static GameManager& Game() { return GameManager::Instance(); }
    static UserInfo& Profile() { return Game().userInfo(); }
    static UIManager& Windows() { return UIManager::Instance(); }

    // Through real input, with the names of the script driver. Throws when the target is hidden or covered.
    void Tap(std::string_view name);
    void PressBack();
    // What the first label on or under that object shows.
    static std::string TextOf(std::string_view name);

    // Runs a scene change to its end.
    void ChangeScene(eLoadingType type, const PlayRequest& request = {});

private:
    void StartUp();
};
