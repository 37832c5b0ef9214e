/*
 * Runs a script line by line. Each line loses its comment, is split into words, looked up in a
 * table of commands by its first word and handed to a member function, which acts mostly through
 * the one session that lasts for the whole run. The stack openScripts names the scripts being run,
 * and nested files are sought beside the one on top. Failures travel up as exceptions, to which
 * each script adds its own name and line.
 */
#include "drive/driver.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "drive/bench.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/io/wall_clock.h"
#include "engine/markup/templates.h"
#include "engine/platform/offscreen.h"
#include "ui/windows/ui_manager.h"

namespace drive {
namespace {

constexpr float kDefaultPatience = 30;
constexpr int kLargestAmount = 10'000'000;  // In seconds, its frames can still be counted.
constexpr size_t kDeepestInclude = 20;
// As a size_t this wraps to the largest value, so the check against the most words rejects
// nothing.
constexpr size_t kAnyNumber = -1;

// A '#' starts a comment at the start of a line, or with a blank on both sides: "#1" may be a label's text.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    // "tap A # go" becomes "tap A", while "expect A #1" stays whole.
    return line.starts_with('#') ? "" : Trim(line.substr(0, line.find(" # ")));
}

// A window class without a path of its own has a template of its name.
std::string TemplateNamed(std::string_view name) {
    for (const std::string& path : Service<Templates>().List("")) {
        // The slash makes the whole last part of the path match: "Shop" finds "ui/Shop" but not
        // "ui/BigShop".
        if (path.ends_with(fmt::format("/{}", name))) return path;
    }
    return {};
}

// std::endl also flushes, so a reader at the other end of a pipe gets the line at once.
void PrintLine(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

// The words are views into the line given to RunLine and own no text, so they must not outlive it.
struct Driver::Arguments {
    std::string_view operator[](size_t index) const { return words[index]; }

    // A missing word gives the fallback; a given one must lie between 0 and kLargestAmount.
    template <class T>
    T Amount(size_t index, T fallback = {}) const {
        const T amount = index < words.size() ? Parse<T>(words[index]) : fallback;
        if (amount < 0) throw Error("{} is negative", words[index]);
        if (amount > kLargestAmount) throw Error("{} is too large", words[index]);
        return amount;
    }

    // The rest of the line, without the quotes it may stand in; "\n" is a line break.
    std::string TextFrom(size_t index) const {
        if (index >= words.size()) return {};
        // Spans from this word to the end of the last one, which keeps the blanks between them as
        // written. It relies on all words being views into the same line.
        std::string_view text(words[index].begin(), words.back().end());
        // The size check keeps a lone quote from serving as both the opening and the closing one.
        if (text.size() > 1 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
        return ReplaceAll(text, "\\n", "\n");
    }

    std::vector<std::string_view> words;
};

// The first word of the usage is the command's name; fewest and most count the words after it.
struct Driver::Command {
    std::string_view usage;
    size_t fewest;
    size_t most;
    void (Driver::*run)(const Arguments&);
};

Driver::Driver(const Options& options) : session(options), monkeyRandom(options.launch.seed) {
    if (options.proofreads) proofreader.emplace();
}

// The session ends first, so an error that the game logged, even while closing, is thrown ahead of
// the proofreader's list.
void Driver::Finish() {
    session.Finish();
    if (proofreader && !proofreader->Faults().empty()) {
        throw Error("these texts cannot be read:\n{}", fmt::join(proofreader->Faults(), "\n"));
    }
}

void Driver::RunFile(const std::string& path) {
    // "stdin" has no folder, so files included from standard input are sought from the working
    // directory.
    if (path == "-") return Run(std::cin, "stdin");
    std::istringstream script(ReadFile(path));
    Run(script, path);
}

void Driver::Run(std::istream& script, const std::string& name) {
    // Tested before the push: 21 scripts can be open at once, and the next one throws.
    if (openScripts.size() > kDeepestInclude) throw Error("scripts include each other without end");
    openScripts.push_back(name);
    std::string line;
    // Blank lines and comments count too, so the number is the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(WithoutComment(line));
        } catch (const std::exception& error) {
            // Nested scripts chain their places: "main.txt:3: include a.txt: a.txt:7: tap X: ..."
            // reads from the outermost script to the line that failed.
            throw Error("{}:{}: {}: {}", name, number, Trim(line), error.what());
        }
    }
    openScripts.pop_back();
}

void Driver::RunLine(std::string_view line) {
    static constexpr Command kCommands[] = {
        {"wait SECONDS", 1, 1, &Driver::Wait},
        {"until NAME [SECONDS]", 1, 2, &Driver::Until},
        {"gone NAME [SECONDS]", 1, 2, &Driver::Gone},
        {"tap NAME", 1, 1, &Driver::Tap},
        {"press NAME [FINGER]", 1, 2, &Driver::Press},
        {"move NAME [FINGER]", 1, 2, &Driver::Move},
        {"release [FINGER]", 0, 1, &Driver::Release},
        {"key K [down|up]", 1, 2, &Driver::HitKey},
        {"type TEXT", 1, kAnyNumber, &Driver::Type},
        {"back", 0, 0, &Driver::Back},
        {"suspend", 0, 0, &Driver::Suspend},
        {"resume", 0, 0, &Driver::Resume},
        {"expect NAME TEXT", 2, kAnyNumber, &Driver::Expect},
        {"wears NAME COSTUME", 2, 2, &Driver::Wears},
        {"clock +SECONDS", 1, 1, &Driver::MoveClock},
        {"damage FILE", 1, kAnyNumber, &Driver::Damage},
        {"open WINDOW", 1, 1, &Driver::Open},
        {"include FILE", 1, kAnyNumber, &Driver::Include},
        {"retry NAME TIMES FILE", 3, kAnyNumber, &Driver::Retry},
        {"reach NAME TIMES FILE", 3, kAnyNumber, &Driver::Reach},
        {"shot FILE.png", 1, kAnyNumber, &Driver::Shot},
        {"dump", 0, 0, &Driver::PrintDump},
        {"monkey N", 1, 1, &Driver::Monkey},
        {"bench SECONDS", 1, 1, &Driver::PrintBench},
    };
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return;
    // The usage text doubles as the lookup key, so renaming a command there renames it for scripts
    // as well.
    const auto command = std::ranges::find(kCommands, words[0], [](const Command& c) { return Words(c.usage)[0]; });
    if (command == std::end(kCommands)) throw Error("unknown command");

    const Arguments arguments{{words.begin() + 1, words.end()}};
    const size_t count = arguments.words.size();
    if (count < command->fewest || count > command->most) throw Error("expected {}", command->usage);
    (this->*command->run)(arguments);
}

void Driver::Wait(const Arguments& arguments) { session.RunSeconds(arguments.Amount<float>(0)); }

void Driver::Await(const Arguments& arguments, bool wantsPresent) {
    const float patience = arguments.Amount(1, kDefaultPatience);
    // The state is tested before the first frame, so a condition that already holds costs no time.
    // Patience is counted in frames of the game, not in real seconds; with a patience of 0 an
    // unmet condition throws at once.
    for (float frame = 0; IsPresent(arguments[0]) != wantsPresent; ++frame) {
        if (frame >= patience * Session::kFramesPerSecond) {
            throw Error("{} after {} s", wantsPresent ? "not there" : "still there", patience);
        }
        session.RunFrames(1);
    }
}

void Driver::Tap(const Arguments& arguments) { session.Tap(PressablePointOf(arguments[0])); }
void Driver::Press(const Arguments& arguments) {
    session.Press(PressablePointOf(arguments[0]), arguments.Amount<int>(1));
}
void Driver::Move(const Arguments& arguments) { session.Move(PointOf(arguments[0]), arguments.Amount<int>(1)); }
void Driver::Release(const Arguments& arguments) { session.Release(arguments.Amount<int>(0)); }

void Driver::HitKey(const Arguments& arguments) {
    const std::optional<Key> key = KeyNamed(arguments[0]);
    if (!key) throw Error("unknown key");
    const std::string motion = arguments.TextFrom(1);
    // Without a motion the key goes down and up again; with one it stays as set until a later
    // command changes it.
    if (motion.empty()) return session.HitKey(*key);
    if (motion != "down" && motion != "up") throw Error("expected down or up");
    session.SetKey(*key, motion == "down");
}

void Driver::Type(const Arguments& arguments) {
    // Posted straight to the input, so the one frame below is all that runs for it, unlike the
    // events that go through the session.
    Service<Input>().Post(TextEvent{arguments.TextFrom(0)});
    session.RunFrames(1);
}

void Driver::Back(const Arguments&) { session.HitKey(Key::Escape); }
void Driver::Suspend(const Arguments&) { session.SetSuspended(true); }

void Driver::Resume(const Arguments&) {
    session.SetSuspended(false);
    session.RunFrames(1);
}

void Driver::Expect(const Arguments& arguments) {
    const std::vector<std::string> shown = TextsOf(arguments[0]);
    // One equal text among those shown is enough, but it must match the rest of the line exactly,
    // not just contain it.
    if (std::ranges::count(shown, arguments.TextFrom(1)) == 0)
        throw Error("it shows \"{}\"", fmt::join(shown, "\", \""));
}

void Driver::Wears(const Arguments& arguments) {
    const std::vector<std::string> worn = CostumesOf(arguments[0]);
    if (std::ranges::count(worn, arguments[1]) == 0) throw Error("it wears {}", fmt::join(worn, " "));
}

void Driver::MoveClock(const Arguments& arguments) {
    Service<WallClock>().Move(TimeSpan::FromSeconds(Parse<double>(arguments[0])));
}

void Driver::Open(const Arguments& arguments) {
    const ComponentFactory factory = ComponentRegistry::Find(arguments[0]);
    // The sample only tells the window's class and path and is destroyed on return; the window
    // that opens is another object. An unknown name leaves it null, and the cast below then gives
    // null too, so both cases end in the same error.
    const std::unique_ptr<Component> sample = factory ? factory() : nullptr;
    const auto* window = dynamic_cast<const UIElement*>(sample.get());
    if (!window) throw Error("there is no such window class");
    const std::string path = window->path().empty() ? TemplateNamed(arguments[0]) : window->path();
    if (!UIManager::Instance().Open(typeid(*window), UI::Popup, {path})) throw Error("it has no template");
    session.RunFrames(1);
}

void Driver::Include(const Arguments& arguments) { RunNeighbour(arguments.TextFrom(0)); }

void Driver::Retry(const Arguments& arguments) { RepeatUntil(arguments, false); }
void Driver::Reach(const Arguments& arguments) { RepeatUntil(arguments, true); }

void Driver::RepeatUntil(const Arguments& arguments, bool isPresent) {
    const int times = arguments.Amount<int>(1);
    // Tested before each run, so the file may not run at all. With 3 TIMES it runs for tries 0, 1
    // and 2, the state is tested once more, and only then does try 3 throw.
    for (int tries = 0; IsPresent(arguments.words[0]) != isPresent; ++tries) {
        if (tries == times) throw Error("{} there after {} tries", isPresent ? "not" : "still", times);
        RunNeighbour(arguments.TextFrom(2));
    }
}

void Driver::RunNeighbour(const std::string& file) {
    // From "scripts/a.txt" the file "b/c.txt" becomes "scripts/b/c.txt"; an absolute path replaces
    // the folder.
    RunFile(std::filesystem::path(openScripts.back()).parent_path() / file);
}

void Driver::Shot(const Arguments& arguments) {
    // When proofreading, a shot reads the texts instead of drawing, and no picture is written.
    if (proofreader) return proofreader->ReadScreen();
    session.Painter().Screenshot().SavePng(arguments.TextFrom(0));
}

void Driver::PrintDump(const Arguments&) { PrintLine(Dump()); }
void Driver::Damage(const Arguments& arguments) {
    // Here each word is a file of its own, whereas the other commands that take a file join the
    // rest of the line into one name.
    session.DamageSaves({arguments.words.begin(), arguments.words.end()});
}

// The generator lives as long as the driver, so a second monkey command goes on with the sequence
// instead of repeating it.
void Driver::Monkey(const Arguments& arguments) { PlayAtRandom(session, monkeyRandom, arguments.Amount<int>(0)); }

void Driver::PrintBench(const Arguments& arguments) {
    const long frames = std::lround(arguments.Amount<float>(0) * Session::kFramesPerSecond);
    // At least one frame, because Bench divides by the count and picks percentiles from the list
    // of frames.
    PrintLine(Bench(session, std::max(1, static_cast<int>(frames))));
}

}  // namespace drive
