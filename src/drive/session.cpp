/*
 * Runs the game without a player: it owns the launch, steps the engine by fixed frames and turns
 * presses, moves and keys into input events. Each event posted here is followed by frames that let
 * the game react. The launch can be replaced midway, after a quit or to damage saves, while the
 * options carry clock, seed and data folder over to the next one.
 */
#include "drive/session.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/processor_time.h"
#include "engine/core/strings.h"
#include "engine/core/value_text.h"
#include "engine/io/wall_clock.h"
#include "engine/platform/offscreen.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

constexpr float kFrameSeconds = 1.0f / Session::kFramesPerSecond;
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
// Long enough for a physics step to see the touch.
constexpr int kFramesPerEvent = 2;

std::pair<int, int> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const int width = TryParse<int>(sides.front()).value_or(0);
    const int height = TryParse<int>(sides.back()).value_or(0);
    // A side that is no number has become 0 and fails the minimum, so one error covers every bad
    // form. "1920" alone passes as both front and back, hence the test for two sides.
    if (sides.size() != 2 || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw Error("--size: \"{}\" is not a size such as 1920x1080", text);
    }
    return {width, height};
}

DateTime ParseUtc(std::string_view text) {
    // The search starts after the ten characters of the date, whose hyphens would otherwise pass
    // for the sign of an offset.
    const size_t zone = text.find_first_of("Z+-", std::string_view("yyyy-MM-dd").size());
    const std::optional<DateTime> time = DateTime::Parse(text.substr(0, zone));
    std::optional<TimeSpan> offset = TimeSpan();
    if (zone != text.npos && text.substr(zone) != "Z")
        offset = TimeSpan::Parse(fmt::format("{}:00", text.substr(zone + 1)));
    if (!time || !offset) throw Error("--clock: \"{}\" is not a time such as 2025-03-07T18:05:09Z", text);
    // The offset is taken away to reach UTC: 18:05:09+02:00 gives 16:05:09, and 18:05:09-02:00
    // gives 20:05:09. With "Z" or no zone the offset stays zero.
    return zone != text.npos && text[zone] == '-' ? *time + *offset : *time - *offset;
}

}  // namespace

Session::Session(const Options& options) : launchOptions(options.launch), errorsBefore(Log::ErrorCount()) {
    std::tie(width, height) = ParseSize(options.size);
    if (!options.clock.empty()) launchOptions.utcNow = ParseUtc(options.clock);
    if (launchOptions.dataDir.empty()) {
        // Without a given folder the saves go to a temporary one, which the session holds so that
        // they survive a restart.
        temporaryData = std::make_unique<TemporaryFolder>();
        launchOptions.dataDir = temporaryData->Path();
    }
    if (options.timesArrivals) stopwatch.emplace();
    Start();
}

Session::~Session() = default;

void Session::Start() {
    launch = std::make_unique<Launch>(launchOptions);
    Service<Screen>().Resize(width, height);
}

void Session::Restart() {
    Stop();
    Start();
}

void Session::Stop() {
    // Read before the launch goes, so that the next one continues from this time, including any
    // shifts a script has made.
    launchOptions.utcNow = Service<WallClock>().UtcNow();
    ++launchOptions.seed;
    launch.reset();
}

void Session::DamageSaves(const std::vector<std::string>& files) {
    // The game must not be running while its saves change; the launch that follows then meets the
    // damaged files.
    Stop();
    for (const std::string& name : files) {
        const std::string path = launchOptions.dataDir + "/" + name;
        std::optional<std::string> text = ReadFileIfPresent(path);
        if (!text) throw Error("there is no {} in the saves", name);
        // One flipped bit in a letter or digit from the middle on mostly leaves the text readable and only its digest
        // wrong; in a word such as true it breaks the text.
        const auto flipped = std::find_if(text->begin() + static_cast<std::ptrdiff_t>(text->size() / 2), text->end(),
                                          [](unsigned char letter) { return std::isalnum(letter); });
        // Also reached by an empty file, where the search has nothing to look at.
        if (flipped == text->end()) throw Error("{} has nothing to damage", name);
        *flipped ^= 1;
        WriteFile(path, *text);
    }
    Start();
}

void Session::Finish() {
    // Ending the launch before the check makes errors logged during its shutdown count as well.
    launch.reset();
    ThrowIfErrorLogged();
}

void Session::ThrowIfErrorLogged() const {
    if (Log::ErrorCount() > errorsBefore) throw Error("the game logged an error");
}

void Session::RunFrames(int count) {
    const bool keepsRealTime = Launch::UsesRemoteServer();
    // The game advances by the same step however long a frame takes. Only with a remote server
    // does the loop wait for real time to catch up.
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double usedBefore = ThreadMilliseconds();
        Engine::Get().RunFrame(kFrameSeconds);
        if (stopwatch) stopwatch->Watch(*this, ThreadMilliseconds() - usedBefore);
        // Lets time pass for a suspended game, so that a wait between suspend and resume counts as
        // time away.
        if (isSuspended && !keepsRealTime) Service<WallClock>().Move(TimeSpan::FromSeconds(kFrameSeconds));
        // The frames that remain of the count run in the new launch.
        if (Engine::Get().HasQuit()) Restart();
        // Checked after each frame, so the error surfaces at the command that caused it and not at
        // the end.
        ThrowIfErrorLogged();
        if (keepsRealTime) std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
    }
}

void Session::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void Session::Post(InputEvent event) {
    Service<Input>().Post(std::move(event));
    // A tap therefore takes four frames, two for the press and two for the release.
    RunFrames(kFramesPerEvent);
}

// Returns a reference so that a move can store the new point, where the finger will later be
// released.
Vec2& Session::HeldFinger(int finger) {
    const auto held = heldFingers.find(finger);
    if (held == heldFingers.end()) throw Error("finger {} is not down", finger);
    return held->second;
}

void Session::Press(Vec2 point, int finger) {
    if (!heldFingers.emplace(finger, point).second) throw Error("finger {} is already down", finger);
    Post(FingerEvent{FingerEvent::Phase::Down, finger, point});
}

void Session::Move(Vec2 point, int finger) {
    HeldFinger(finger) = point;
    Post(FingerEvent{FingerEvent::Phase::Move, finger, point});
}

void Session::Release(int finger) {
    // Copied, because erasing the finger would leave a reference dangling.
    const Vec2 point = HeldFinger(finger);
    heldFingers.erase(finger);
    Post(FingerEvent{FingerEvent::Phase::Up, finger, point});
}

void Session::Tap(Vec2 point) {
    // Takes the lowest free number: while a script holds 0 and 1, a tap uses 2.
    int finger = 0;
    while (heldFingers.contains(finger)) ++finger;
    Press(point, finger);
    Release(finger);
}

void Session::SetKey(Key key, bool isDown) { Post(KeyEvent{key, isDown}); }

void Session::HitKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void Session::SetSuspended(bool value) {
    // RunFrames needs this flag to move the clock; no frame runs here.
    isSuspended = value;
    Engine::Get().SetPaused(value);
}

Offscreen& Session::Painter() {
    // Created on first use, so a session that draws nothing does without it.
    if (!painter) painter = std::make_unique<Offscreen>();
    return *painter;
}

}  // namespace drive
