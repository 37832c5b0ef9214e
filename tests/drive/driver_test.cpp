#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "drive/sight.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

LaunchOptions InLobby() {
    LaunchOptions options;
    options.scene = "lobby";
    options.seed = 7;
    return options;
}

void RunScript(drive::Driver& driver, const std::string& text) {
    std::istringstream script(text);
    driver.Run(script, "script");
}

TEST(Driver, AFailedCommandNamesItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"# comment\nfly away", "script:2: fly away: unknown command"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "\"soon\" is not a number"},
        {"until Nothing 0.1", "not there after 0.1 s"},
        {"tap Nothing", "nothing named Nothing is visible"},
        {"release 3", "finger 3 is not down"},
        {"include missing.drive", "missing.drive"},
        {"until MainLobbyUI\nopen ExitPopup\nexpect lblYes Never", "script:3: expect lblYes Never: it shows"},
        {"until MainLobbyUI\nwears Member_WS gi_ruby", "script:2: wears Member_WS gi_ruby: it wears"},
    };
    for (const auto& failure : cases) {
        drive::Driver driver({.launch = InLobby()});
        EXPECT_THAT([&] { RunScript(driver, failure.first); }, ThrowsMessage<Error>(HasSubstr(failure.second)));
    }
}

TEST(Driver, ALoggedErrorFailsTheScript) {
    drive::Driver driver({});
    const Log::Sink outer = Log::Redirect([](LogLevel, std::string_view) {});
    Log::Error("a bug");
    Log::Redirect(outer);
    EXPECT_THAT([&] { RunScript(driver, "wait 1"); }, ThrowsMessage<Error>(HasSubstr("logged an error")));
}

TEST(Driver, TheSameSeedGivesTheSameRunWithOrWithoutDrawing) {
    const auto play = [](const char* interlude) {
        drive::Driver driver({.launch = InLobby(), .size = "320x180"});
        RunScript(driver, fmt::format("wait 5\nmonkey 30\n{}\nmonkey 30", interlude));
        return drive::Dump() + std::to_string(SharedRandom().Next());
    };
    EXPECT_EQ(play("wait 0.1"), play("bench 0.1"));
}

}  // namespace
