#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "drive/sight.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// With a stored profile, so that the title leads to the lobby.
void RunScript(drive::Driver& driver, const std::string& text) {
    DataManagerQD::Load();
    GameManager::Instance().Load();
    GameManager::Instance().Save();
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
        {"until MainScene\nopen ExitPopup\nexpect lblYes Never", "script:3: expect lblYes Never: it shows"},
    };
    for (const auto& failure : cases) {
        drive::Driver driver({});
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
        drive::Driver driver({.launch = {.seed = 7}, .size = "320x180"});
        RunScript(driver, fmt::format("wait 5\nmonkey 30\n{}\nmonkey 30", interlude));
        return drive::Dump() + std::to_string(SharedRandom().Next());
    };
    EXPECT_EQ(play("wait 0.1"), play("bench 0.1"));
}

}  // namespace
