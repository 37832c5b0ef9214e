#include "standins/device_id.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "support/kept_preferences_test.h"

namespace {

class DeviceIdTest : public KeptPreferencesTest {};

TEST_F(DeviceIdTest, OutlivesPreferencesOfWhichNothingCanBeRead) {
    Reopen();
    const std::string id = DeviceId();
    ASSERT_TRUE(Service<Preferences>().Flush());
    EXPECT_EQ(DeviceId(), id);

    // Broken as no JSON reader can take it, with no spare copy to fall back on.
    for (const char* damage : {"{", "\xff\xfe"}) {
        RestartEngine();
        WriteFile(folder + "/preferences.json", damage);
        std::filesystem::remove(folder + "/preferences.json.spare");
        Preferences& after = Reopen();
        ASSERT_TRUE(after.WereLost()) << damage;
        EXPECT_EQ(DeviceId(), id) << damage;
        ASSERT_TRUE(after.Flush());
    }

    // A damaged file of its own is made again from the preferences.
    WriteFile(folder + "/device_id", "not an id");
    Reopen();
    EXPECT_EQ(DeviceId(), id);
    EXPECT_EQ(ReadFile(folder + "/device_id"), id);
}

}  // namespace
