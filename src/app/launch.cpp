/*
 * Brings the program up in a fixed order: settings, connections, clock, locale, preferences
 * folder, game server and lastly the first scene. Later steps rely on earlier ones, as the choice
 * of connection reads the settings. A step that throws ends the start.
 */
#include "app/launch.h"

#include <algorithm>
#include <cctype>

#include "app/scenes/scene_names.h"
#include "engine/core/error.h"
#include "engine/io/configuration.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/scenes.h"
#include "online/in_process_server.h"
#include "online/sign_in_service.h"

namespace {

// "block-training" is the scene "Developer/BlockTraining"; "lobby" skips the title and the tutorial.
std::string DeveloperScene(std::string_view option) {
    if (option == "lobby") return kLobbyScene;
    std::string scene = "Developer/";
    bool startsWord = true;
    for (const unsigned char letter : option) {
        if (letter != '-') scene += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        startsWord = letter == '-';
    }
    const std::vector<std::string> known = Service<Resources>().List("Scenes/Developer");
    if (std::ranges::count(known, "Scenes/" + scene + ".xml") == 0) throw Error("there is no scene \"{}\"", option);
    return scene;
}

}  // namespace

Launch::Launch(const LaunchOptions& options) : engine(options.seed) {
    Configure(options.settingsFile);
    // Settled before any connection is made, so an unknown scene name stops the start early.
    const std::string firstScene = options.scene.empty() ? kIntroScene : DeveloperScene(options.scene);

    if (options.isForPlayer) {
        ConnectToSystem();
    } else if (UsesRemoteServer()) {
        ConnectToNetwork();
        Service<WallClock>().FollowSystem();
    }
    // Comes after `FollowSystem`, so that a given time has the last word.
    if (options.utcNow) Service<WallClock>().SetUtcNow(*options.utcNow);
    if (!options.locale.empty() && !Service<Device>().SetLocale(options.locale)) {
        throw Error("\"{}\" is not a locale such as pt_BR", options.locale);
    }
    if (!options.dataDir.empty()) Service<Preferences>().KeepIn(options.dataDir);
    ConnectToGameServer();
    // Made now, so that a faulty setting ends the start rather than the first sign-in.
    Service<SignInService>();

    const Future<> loaded = Service<Scenes>().Load(firstScene);
    // The load is only begun above; this frame, in which no time passes, moves it on before its
    // result is taken.
    engine.RunFrame(0);
    loaded.Get();
}

Launch::~Launch() { engine.Quit(); }

// An empty host setting means no remote server.
bool Launch::UsesRemoteServer() { return !Service<Configuration>().Text("server.host").empty(); }
