// thirdtouch-bake: turns the text under content/ into the resources that the game loads.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bake/art/contact_sheet.h"
#include "bake/art/svg_sheet.h"
#include "bake/game_plan.h"
#include "bake/pipeline/baker.h"

// The drawing libraries keep their caches until the process ends. The tests look for leaks of our own.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }  // NOLINT(bugprone-reserved-identifier)

namespace {

struct Options {
    std::string content = "content";
    std::string resources = "build/resources";
    std::string cache = bake::Cache::DefaultFolder();
    // Shifted left by 20 bits for the cache, so the default of 1024 becomes 1,073,741,824 bytes.
    std::uintmax_t cacheMegabytes = 1024;
    std::string subject;
    std::string picture;
    std::string filter;
    int cell = 140;
};

// Errors are collected in the report, so one run prints them all, and a single one is enough for a
// failing exit code. The counts are printed even then, unless nothing was baked or reused.
int BakeAll(const Options& options) {
    const bake::Cache cache(options.cache, options.cacheMegabytes << 20);
    const bake::Report report = bake::Bake(bake::PlanGame(options.content), options.resources, cache);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.baked + report.reused > 0) fmt::print("{} baked, {} from the cache\n", report.baked, report.reused);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// An SVG sheet is drawn afresh from its source, while an atlas is read from the resources folder
// and so has to be baked first.
int WriteContactSheet(const Options& options) {
    std::vector<bake::Sprite> sprites;
    if (options.subject.ends_with(".svg")) {
        const bake::SvgSheet sheet{bake::Path(options.subject)};
        for (const bake::Drawing& drawing : sheet.Drawings()) {
            // An empty filter is found in any name, so leaving out --only keeps all the drawings.
            // Filtering before Render saves drawing what is not wanted.
            if (drawing.layout.name.find(options.filter) != std::string::npos) sprites.push_back(sheet.Render(drawing));
        }
    } else {
        sprites = bake::ReadAtlas(options.resources, options.subject, options.filter);
    }
    WriteFile(options.picture, bake::ContactSheet(sprites, options.cell).ToPng());
    return EXIT_SUCCESS;
}

}  // namespace

// The try covers the whole body, so an exception from baking or drawing becomes one line on stderr
// and a failing exit code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Bakes the game's content into its resources.");
    // New options and subcommands take these defaults when they are added, so this comes before
    // them.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.content, "The folder to read")->check(CLI::ExistingDirectory);
    app.add_option("--resources", options.resources, "The folder to write");
    // The environment variable counts only when --cache is not on the command line.
    app.add_option("--cache", options.cache, "Where results are kept for reuse; empty for nowhere")
        ->envname("THIRDTOUCH_BAKE_CACHE");
    app.add_option("--cache-size", options.cacheMegabytes, "The cache's limit in megabytes");

    CLI::App* sheet = app.add_subcommand("sheet", "Writes a labelled contact sheet in place of baking");
    sheet->add_option("subject", options.subject, "A baked atlas's name, or an SVG sheet")->required();
    sheet->add_option("picture", options.picture, "The PNG file to write")->required();
    sheet->add_option("--only", options.filter, "Only sprites whose names contain this");
    sheet->add_option("--cell", options.cell, "The room for each sprite, in pixels")->check(CLI::Range(16, 4096));
    // On a parse error or a request for help, the macro prints the message and returns from main
    // here.
    CLI11_PARSE(app, argc, argv);

    // The subcommand converts to true if it was given on the command line.
    return *sheet ? WriteContactSheet(options) : BakeAll(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
