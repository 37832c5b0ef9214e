#include "app/launch.h"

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
    if (!Service<Resources>().Exists("Scenes/" + scene + ".xml")) throw Error("there is no scene \"{}\"", option);
    return scene;
}

}  // namespace

Launch::Launch(const LaunchOptions& options) : engine(options.seed) {
    Configure(options.settingsFile);
    const std::string firstScene = options.scene.empty() ? kIntroScene : DeveloperScene(options.scene);

    if (options.isForPlayer) {
        ConnectToSystem();
    } else if (UsesRemoteServer()) {
        ConnectToNetwork();
        Service<WallClock>().FollowSystem();
    }
    if (options.utcNow) Service<WallClock>().SetUtcNow(*options.utcNow);
    if (!options.locale.empty() && !Service<Device>().SetLocale(options.locale)) {
        throw Error("\"{}\" is not a locale such as pt_BR", options.locale);
    }
    if (!options.dataDir.empty()) Service<Preferences>().KeepIn(options.dataDir);
    ConnectToGameServer();

    const Future<> loaded = Service<Scenes>().Load(firstScene);
    engine.RunFrame(0);
    loaded.Get();
}

Launch::~Launch() { engine.Quit(); }

bool Launch::UsesRemoteServer() { return !Service<Configuration>().Text("server.host").empty(); }
