/*
 * Runs the driver on short scripts and checks its messages, clocks, screen reading and
 * repeatability. Each test creates a driver, which starts the game with the given options, and
 * feeds it commands through RunScript. Failures arrive as thrown errors whose text is compared in
 * part, so rewording a message can break a test.
 */
#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "drive/sight.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

LaunchOptions InLobby() {
    LaunchOptions options;
    options.scene = "lobby";
    options.seed = 7;
    return options;
}

// The second argument is the name that errors put before the line number, as in "script:2:".
void RunScript(drive::Driver& driver, const std::string& text) {
    std::istringstream script(text);
    driver.Run(script, "script");
}

TEST(Driver, AFailedCommandNamesItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"# comment\nfly away", "script:2: fly away: unknown command"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait 1e30", "1e30 is too large"},
        {"tap 0,0\ntap 1921,5", "script:2: tap 1921,5: 1921,5 is off the screen"},
        {"until Nothing 0.1", "not there after 0.1 s"},
        {"tap Nothing", "nothing named Nothing is visible"},
        {"release 3", "finger 3 is not down"},
        {"include missing.drive", "missing.drive"},
        {"until MainLobbyUI\nopen ExitPopup\nexpect lblYes Never", "script:3: expect lblYes Never: it shows"},
        {"until MainLobbyUI\nwears Member_WS gi_ruby", "script:2: wears Member_WS gi_ruby: it wears"},
    };
    for (const auto& failure : cases) {
        // A new driver for each case keeps a window opened or a finger put down by one script out
        // of the next.
        drive::Driver driver({.launch = InLobby()});
        EXPECT_THAT([&] { RunScript(driver, failure.first); }, ThrowsMessage<Error>(HasSubstr(failure.second)));
    }
}

TEST(Driver, AFaultyOptionOrSettingEndsTheStart) {
    const TemporaryFolder folder;
    const std::string settings = folder.Path() + "/bad.ini";
    WritePrivateFile(settings, "[sign_in]\nanswer = perhaps\n");
    const std::pair<drive::Options, const char*> cases[] = {
        {{.launch = {.settingsFile = settings}}, "bad.ini:2: \"sign_in.answer\" must be"},
        {{.launch = {.scene = "../MainScene"}}, "there is no scene"},
        {{.size = "0x0"}, "--size"},
        {{.clock = "2025-13-45"}, "--clock"},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { drive::Driver{failure.first}; }, ThrowsMessage<Error>(HasSubstr(failure.second)));
    }
}

TEST(Driver, ALoggedErrorFailsTheScript) {
    drive::Driver driver({});
    // The sink swallows the message to keep it out of the output, and the script fails all the
    // same, although its only command is a harmless wait.
    const Log::Sink outer = Log::Redirect([](LogLevel, std::string_view) {});
    Log::Error("a bug");
    Log::Redirect(outer);
    EXPECT_THAT([&] { RunScript(driver, "wait 1"); }, ThrowsMessage<Error>(HasSubstr("logged an error")));
}

TEST(Driver, InTheBackgroundOnlyTheWallClockRuns) {
    drive::Driver driver({.launch = InLobby()});
    const double gameTime = Service<FrameClock>().Time();
    const DateTime leftAt = Service<WallClock>().UtcNow();
    RunScript(driver, "suspend\nwait 60");
    // Game time must match exactly, since no frame may advance it while suspended; the wall clock
    // gets a tolerance of 0.1 seconds.
    EXPECT_EQ(Service<FrameClock>().Time(), gameTime);
    EXPECT_NEAR((Service<WallClock>().UtcNow() - leftAt).TotalSeconds(), 60, 0.1);
    RunScript(driver, "resume\nuntil MainLobbyUI");
}

TEST(Driver, ProofreadingFindsWhatCannotBeRead) {
    const std::pair<std::string, const char*> cases[] = {
        {"UI_No_Such_Key", "raw key"},      {"Win {0} times", "unfilled"}, {"\U0010FFFD", "missing glyph"},
        {std::string(200, 'W'), "clipped"}, {"Unreadable", "too small"},
    };
    drive::Driver driver({.launch = InLobby()});
    RunScript(driver, "until MainLobbyUI\nopen ExitPopup\nwait 1");
    // The small box, the low minimum size and the missing fitting let the same label show the
    // clipped and too small cases. It has to be on screen first, hence the wait after opening the
    // popup.
    Label& label = *Service<Scenes>().Find("lblYes")->Get<Label>();
    label.style.minSize = 4;
    label.fit = Fit::None;
    label.Owner().SetSize({70, 40});
    for (const auto& [text, fault] : cases) {
        label.SetText(text);
        // A new proofreader for each text starts without earlier faults, so exactly one is
        // expected.
        drive::Proofreader proofreader;
        proofreader.ReadScreen();
        EXPECT_THAT(proofreader.Faults(), testing::ElementsAre(testing::StartsWith(fault)));
    }
}

TEST(Driver, TheSameSeedGivesTheSameRunWithOrWithoutDrawing) {
    const auto play = [](const char* interlude) {
        drive::Driver driver({.launch = InLobby(), .size = "320x180"});
        RunScript(driver, fmt::format("wait 5\nmonkey 30\n{}\nmonkey 30", interlude));
        // The next random number exposes a run that drew once more or once less, even where the
        // dumped scene looks the same. Both are read while the driver still exists.
        return drive::Dump() + std::to_string(SharedRandom().Next());
    };
    EXPECT_EQ(play("wait 0.1"), play("bench 0.1"));
}

}  // namespace
