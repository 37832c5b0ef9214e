/*
 * Draws one rally to image files and lists their paths. Options start from the struct's defaults,
 * pass through the parser, and are converted and checked before any drawing starts. Paths go to
 * stdout and the overlap count to stderr, so the list can be piped on its own.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/value_text.h"
#include "sim/rally_strip.h"

int main(int argc, char** argv) try {
    sim::StripOptions options;
    std::string left = NameOf(options.left);
    std::string right = NameOf(options.right);
    // Width and height travel as one string, built from the defaults, and are split again after
    // the parse.
    std::string size = fmt::format("{}x{}", options.width, options.height);
    std::vector<std::string> grades;
    for (const eGrade grade : MembersOf<eGrade>()) grades.push_back(NameOf(grade));

    CLI::App app("Draws one rally of Third Touch, AI against AI, a frame at a time (docs/content.md).",
                 "thirdtouch-strip");
    app.add_option("--seed", options.seed, "The seed of the random numbers")->check(CLI::NonNegativeNumber);
    app.add_option("--left", left, "The left team's grade")->check(CLI::IsMember(grades))->capture_default_str();
    CLI::Option* rightOption = app.add_option("--right", right, "The right team's grade");
    rightOption->check(CLI::IsMember(grades))->capture_default_str();
    app.add_option("--stage", options.stage, "Plays this stage, counted from 0, instead")->excludes(rightOption);
    app.add_option("--rally", options.rally, "Which rally, counted from 0")->check(CLI::NonNegativeNumber);
    app.add_option("--size", size, "The screen in pixels, WxH")->capture_default_str();
    app.add_option("--every", options.everySeconds, "Game seconds between frames")
        ->check(CLI::Range(0.02f, 5.0f))
        ->capture_default_str();
    // The folder must exist beforehand, or the parse fails before anything is drawn.
    app.add_option("--out", options.folder, "The folder for frame_NNN.png")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    options.left = Parse<eGrade>(left);
    options.right = Parse<eGrade>(right);
    // Both numbers must be read before the smaller one is tested: "1600x" yields one and is
    // refused, "1600x15" yields two but falls below 16, and "16x16" just passes.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
        std::min(options.width, options.height) < 16) {
        throw Error("--size: \"{}\" is not a size such as 1600x900", size);
    }

    const sim::Strip strip = sim::DrawRally(options);
    for (const std::string& file : strip.files) std::puts(file.c_str());
    // Overlaps are only reported; the exit code stays 0 however many there are.
    std::fprintf(stderr, "%d of %zu frames show team-mates drawn on each other\n", strip.overlappingFrames,
                 strip.files.size());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "thirdtouch-strip: %s\n", error.what());
    return 1;
}
