#include "app/launch.h"

#include <cctype>

#include "app/scenes/scene_names.h"
#include "engine/audio/audio.h"
#include "engine/io/curl_transport.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/settings_service.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/scenes.h"

namespace {

void SetUpDevice(const LaunchOptions& options, const Settings& settings) {
    Device& device = Service<Device>();
    if (options.isForPlayer) {
        device.SetLocale(Device::SystemLocale());
        device.addressOpener = Device::OpenInBrowser;
    }
    const std::string& locale = settings.Text("device.locale");
    if (!locale.empty() && !device.SetLocale(locale)) settings.Reject("device.locale", "a locale such as pt_BR");
    if (!options.locale.empty() && !device.SetLocale(options.locale)) throw Error("\"{}\" is no locale", options.locale);
    const std::string& country = settings.Text("device.country");
    if (!country.empty() && !device.SetCountry(country)) settings.Reject("device.country", "two letters");
}

void SetUpClock(const LaunchOptions& options, const Settings& settings) {
    WallClock& clock = Service<WallClock>();
    const std::string& zone = settings.Text("device.time_zone");
    if (!zone.empty() && !clock.SetTimeZone(zone)) settings.Reject("device.time_zone", "a zone such as Asia/Seoul");
    if (options.isForPlayer || Launch::UsesRemoteServer()) clock.FollowSystem();
    if (options.utcNow) clock.SetUtcNow(*options.utcNow);
}

void SetUpNetwork(const Settings& settings) {
    Http& http = Service<Http>();
    http.SetTransport(MakeCurlTransport(settings.Text("network.ca_file")));
    const std::string& reachability = settings.Text("network.reachability");
    if (reachability == "online" || reachability == "offline") {
        http.OverrideReachability(reachability == "online");
    } else if (reachability != "auto") {
        settings.Reject("network.reachability", "auto, online or offline");
    }
}

// "block-training" is the scene "Developer/BlockTraining".
std::string DeveloperScene(std::string_view option) {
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
    Settings& settings = Service<SettingsService>();
    if (!options.settingsFile.empty()) settings.OverrideFromFile(options.settingsFile);
    const std::string firstScene = options.scene.empty() ? kIntroScene : DeveloperScene(options.scene);

    SetUpDevice(options, settings);
    SetUpClock(options, settings);
    if (!options.dataDir.empty()) Service<Preferences>().KeepIn(options.dataDir);
    SetUpNetwork(settings);
    if (options.isForPlayer) Service<Audio>().SetDevice(OpenSoundCard());

    const Future<> loaded = Service<Scenes>().Load(firstScene);
    engine.RunFrame(0);
    loaded.Get();
}

Launch::~Launch() { engine.Quit(); }

bool Launch::UsesRemoteServer() { return !Service<SettingsService>().Text("server.host").empty(); }
