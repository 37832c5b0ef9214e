/*
 * Starts the game on a bare scene that holds only the root canvas, and drives it through posted
 * input events. StartUp keeps an order: scene, server connection, managers, and only then the
 * canvas for the windows.
 */
#include "support/game_test.h"

#include "drive/sight.h"
#include "engine/io/resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/input.h"
#include "online/in_process_server.h"

void GameTest::StartUp() {
    Service<Resources>().Override("Scenes/Test.xml", "<scene><include template='RootCanvas'/></scene>");
    Service<Scenes>().Load("Test");
    ConnectToGameServer();
    Game().StartRoutine(Game().InitDefaultManagerAsync({}));
    EXPECT_TRUE(RunUntil([] { return Game().IsInitComplated; }));
    Windows().SetRootCanvas(*Service<Scenes>().Find("[Root]Canvas"));
}

void GameTest::Tap(std::string_view name) {
    // Looked up once, so the finger lifts where it went down even if the target moves meanwhile.
    const Vec2 point = drive::PressablePointOf(name);
    for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
        Service<Input>().Post(FingerEvent{phase, 0, point});
        // A frame after each event lets press and release be handled apart.
        RunFrames(1);
    }
}

void GameTest::PressBack() {
    for (const bool down : {true, false}) {
        Service<Input>().Post(KeyEvent{Key::Escape, down});
        RunFrames(1);
    }
}

std::string GameTest::TextOf(std::string_view name) { return drive::TextsOf(name).at(0); }

void GameTest::ChangeScene(eLoadingType type, const PlayRequest& request) {
    Game().SceneLoad(type, request);
    EXPECT_TRUE(RunUntil([] { return !Game().IsLoading(); }));
}
