#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "app/play.h"
#include "app/version.h"
#include "engine/io/preferences.h"

int main(int argc, char** argv) try {
    LaunchOptions options{.isForPlayer = true, .seed = std::random_device()()};

    CLI::App app("Third Touch, a 3-vs-3 volleyball game.", "thirdtouch");
    app.add_option("--data-dir", options.dataDir, "Where saves are kept (default: $XDG_DATA_HOME/thirdtouch)");
    app.add_option("--settings", options.settingsFile, "A file of settings that overrule the defaults");
    app.add_option(
        "--scene", options.scene,
        "Starts there in place of the intro: lobby, block-training, spike-training, bench, console, showcase");
    app.set_version_flag("--version", kAppVersion);
    CLI11_PARSE(app, argc, argv);

    if (options.dataDir.empty()) options.dataDir = Preferences::DefaultFolder();
    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "thirdtouch: %s\n", error.what());
    return 1;
}
