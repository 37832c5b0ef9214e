/*
 * Reads the command line into the simulator's options, plays the matches and prints the tally's
 * report. Grades and the user style stay text until parsing has succeeded, and only then become
 * enum values. The exit code carries the verdict, so a script can run this without reading the
 * report.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/value_text.h"
#include "sim/simulator.h"

namespace {

// The parser would take a negative seed round to a huge one.
std::string NoMinus(const std::string& text) { return text.starts_with('-') ? "a seed cannot be negative" : ""; }

}  // namespace

int main(int argc, char** argv) try {
    sim::Options options;
    // The parser writes into these strings through references, so they must outlive the parse.
    // They start from the defaults in the options, which is what --help then shows.
    std::string left = NameOf(options.left);
    std::string right = NameOf(options.right);
    std::vector<std::string> grades;
    for (const eGrade grade : MembersOf<eGrade>()) grades.push_back(NameOf(grade));

    CLI::App app("Plays Third Touch matches of AI against AI and counts what happens (docs/content.md).",
                 "thirdtouch-sim");
    app.add_option("--matches", options.matches, "How many to play")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of the random numbers")
        ->check(CLI::Validator(NoMinus, "WHOLE NUMBER"));
    app.add_option("--left", left, "The left team's grade")->check(CLI::IsMember(grades))->capture_default_str();
    CLI::Option* rightOption = app.add_option("--right", right, "The right team's grade");
    rightOption->check(CLI::IsMember(grades))->capture_default_str();
    // Only --right is ruled out here; --left may still be combined with --stage.
    app.add_option("--stage", options.stages, "Plays these stages, counted from 0, instead; --matches each")
        ->excludes(rightOption);
    std::string user;
    std::vector<std::string> styles;
    for (const sim::eUserStyle style : MembersOf<sim::eUserStyle>()) styles.push_back(NameOf(style));
    app.add_option("--user", user, "A new player steers the left team's first player by the automatic controls")
        ->check(CLI::IsMember(styles));
    app.add_option("--user-delay", options.userLateSeconds,
                   "Real seconds from the game's call for the spike to a late player's tap")
        ->check(CLI::Range(0.0f, 5.0f))
        ->capture_default_str();
    app.add_option("--fps", options.framesPerSecond, "The device's frame rate")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
    // This macro returns from main on --help or a rejected value, so the lines below see only
    // checked input.
    CLI11_PARSE(app, argc, argv);
    options.left = Parse<eGrade>(left);
    options.right = Parse<eGrade>(right);
    // Empty means --user was not given, and the option keeps its default.
    if (!user.empty()) options.user = Parse<sim::eUserStyle>(user);

    const sim::Tally tally = sim::Simulate(options);
    std::puts(tally.Report().c_str());
    // A single stall with no errors already gives 1; both counts must be zero for 0.
    return tally.stalls == 0 && tally.errors == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "thirdtouch-sim: %s\n", error.what());
    return 1;
}
