#include <cstdio>

#include <CLI/CLI.hpp>

#include "drive/driver.h"

namespace {

// The parser would take a negative seed round to a huge one.
std::string NoMinus(const std::string& text) { return text.starts_with('-') ? "a seed cannot be negative" : ""; }

}  // namespace

int main(int argc, char** argv) try {
    drive::Options options;
    std::string script;

    CLI::App app("Runs Third Touch without a display, following a script (docs/driver.md).", "thirdtouch-drive");
    app.add_option("--data-dir", options.launch.dataDir, "Where saves are kept (default: a temporary folder)");
    app.add_option("--settings", options.launch.settingsFile, "A file of settings that overrule the defaults");
    app.add_option("--scene", options.launch.scene, "A developer scene to start with in place of the intro");
    app.add_option("--seed", options.launch.seed, "The seed of the game's and the monkey's random numbers")
        ->check(CLI::Validator(NoMinus, "WHOLE NUMBER"));
    app.add_flag("--stopwatch", options.timesArrivals, "Print what each scene and window takes to appear");
    app.add_option("--size", options.size, "The screen in pixels, WxH")->capture_default_str();
    app.add_option("--clock", options.clock, "The time to start at, such as 2025-03-07T18:05:09Z");
    app.add_option("--locale", options.launch.locale, "The device's locale, such as pt_BR");
    app.add_flag("--proofread", options.proofreads, "Check the texts at each shot in place of drawing it");
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    drive::Driver driver(options);
    driver.RunFile(script);
    driver.Finish();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "thirdtouch-drive: %s\n", error.what());
    return 1;
}
