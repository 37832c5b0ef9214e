/*
 * Applies the run's settings to the services and swaps in the real network, clock, browser and
 * sound. Configure has to run before the Connect functions, because they read the certificate file
 * and locale settings at the moment they are called.
 */
#include "engine/io/configuration.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/io/curl_transport.h"
#include "engine/io/device.h"
#include "engine/io/wall_clock.h"

namespace {

// An empty value leaves the matter to the system.
void Apply(std::string_view key, std::string_view expected, bool (*accept)(const std::string&)) {
    const Settings& settings = Service<Configuration>();
    const std::string& value = settings.Text(key);
    if (!value.empty() && !accept(value)) settings.Reject(key, expected);
}

// "auto" is accepted but overrides nothing, so the transport's own answer stands.
bool SetReachability(const std::string& mode) {
    if (mode == "online" || mode == "offline") Service<Http>().OverrideReachability(mode == "online");
    return mode == "online" || mode == "offline" || mode == "auto";
}

}  // namespace

void Configure(const std::string& settingsFile) {
    // The file must be merged first, since each Apply below reads the merged settings.
    if (!settingsFile.empty()) Service<Configuration>().OverrideFromFile(settingsFile);

    Apply("device.locale", "a locale such as pt_BR", [](auto& name) { return Service<Device>().SetLocale(name); });
    Apply("device.country", "two letters", [](auto& code) { return Service<Device>().SetCountry(code); });
    Apply("device.time_zone", "a zone such as Asia/Seoul",
          [](auto& name) { return Service<WallClock>().SetTimeZone(name); });
    Apply("network.reachability", "auto, online or offline", SetReachability);
    // Only checks that the file exists; ConnectToNetwork passes the path on.
    Apply("network.ca_file", "an existing file", [](auto& path) { return std::filesystem::is_regular_file(path); });
}

void ConnectToNetwork() {
    Service<Http>().SetTransport(MakeCurlTransport(Service<Configuration>().Text("network.ca_file")));
}

void ConnectToSystem() {
    ConnectToNetwork();
    Service<WallClock>().FollowSystem();

    Device& device = Service<Device>();
    device.addressOpener = Device::OpenInBrowser;
    const bool isLocaleGiven = !Service<Configuration>().Text("device.locale").empty();
    // A system locale such as "C" names no language and is refused by SetLocale; English without a
    // region then takes its place.
    if (!isLocaleGiven && !device.SetLocale(Device::SystemLocale())) device.SetLocale("en");
}

void ConnectToSoundCard() { Service<Audio>().OpenInBackground(OpenSoundCard); }
