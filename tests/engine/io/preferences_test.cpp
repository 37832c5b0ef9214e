/*
 * Checks that saved values survive restarts, damaged files, a full disk and a killed process. Most
 * tests write through one Preferences, reopen the folder and compare what comes back, often after
 * spoiling the main file or its spare copy in between. Only one Preferences may hold a folder at a
 * time, so the engine is restarted before the files are touched from outside. Collected warnings
 * show whether a recovery took place or was not needed.
 */
#include "engine/io/preferences.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/disk_limit.h"
#include "support/kept_preferences_test.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PreferencesTest : public KeptPreferencesTest {
protected:
    const std::string file = folder + "/preferences.json";
};

// Saves a growing count and a long text made from it, and writes a byte to `progress` after each.
[[noreturn]] void SaveForever(const std::string& folder, int progress) {
    Preferences preferences;
    preferences.KeepIn(folder);
    for (;;) {
        // Goes on from the stored count, so that it keeps growing over all rounds of the test.
        const int count = preferences.GetInt("count") + 1;
        preferences.SetInt("count", count);
        // The letter follows from the count, as 27 gives b, so a reader can tell whether both
        // values come from the same save.
        preferences.SetString("text", std::string(100'000, static_cast<char>('a' + count % 26)));
        // The byte goes out only after Flush has succeeded, so each byte stands for a finished
        // save. _exit leaves without running the exit handlers inherited from the test process.
        if (!preferences.Flush() || write(progress, "+", 1) != 1) _exit(1);
    }
}

}  // namespace

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestartInAPrivateFile) {
    Preferences& before = Reopen();
    before.SetInt("int", -3);
    // A whole number, yet it must come back as a float: asking for it as an int gives the fallback
    // 7.
    before.SetFloat("float", 2);
    before.SetString("text", "배구 \"\n");
    before.SetInt("gone", 1);
    before.DeleteKey("gone");

    const Preferences& after = Reopen();
    EXPECT_EQ(after.GetInt("int"), -3);
    EXPECT_EQ(after.GetFloat("float"), 2);
    EXPECT_EQ(after.GetInt("float", 7), 7);
    EXPECT_EQ(after.GetString("text"), "배구 \"\n");
    EXPECT_FALSE(after.HasKey("gone"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, AFramesChangesAreWrittenWithoutBeingAsked) {
    Reopen().SetInt("gold", 5);
    RunFrames(1);
    // The file may appear some time after the frame, so this waits up to 30,000 times 1 ms, about
    // 30 seconds.
    for (int waits = 0; !fs::exists(file) && waits < 30'000; ++waits) usleep(1000);
    EXPECT_THAT(ReadFile(file), HasSubstr("\"gold\": 5"));
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    Reopen();
    EXPECT_THAT([&] { Preferences().KeepIn(folder); }, testing::ThrowsMessage<Error>(HasSubstr("in use")));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    Reopen().SetInt("gold", 5);
    // An empty file counts as damaged too. The first file set aside must not be overwritten, so
    // the second gets a number.
    for (const auto& [damage, aside] : {std::pair{"{\"gold\": ", ".damaged"}, {"", ".damaged-2"}}) {
        RestartEngine();
        WriteFile(file, damage);
        EXPECT_EQ(Reopen().GetInt("gold"), 5);
        EXPECT_EQ(ReadFile(file + aside), damage);
    }
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("is damaged")));
}

TEST_F(PreferencesTest, AnyFlippedBitIsFoundAndTheLastGoodCopyUsed) {
    Preferences& before = Reopen();
    before.SetString("profile", R"({"gold":4321,"user_id":"A24E7A7ECBD9"})");
    before.SetInt("count", 7);
    ASSERT_TRUE(before.Flush());
    const std::string sound = ReadFile(file);
    // In a key, in a number, in a text: each would still read as JSON.
    for (const char* part : {"profile", "4321", "A24E", "7,"}) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = sound;
            // Flipping bit 0 of the 4 in 4321 gives 5321, which parses without complaint, so
            // parsing alone cannot find the damage.
            damaged[sound.find(part)] ^= static_cast<char>(1 << bit);
            RestartEngine();
            WriteFile(file, damaged);
            const Preferences& after = Reopen();
            ASSERT_EQ(after.GetString("profile"), R"({"gold":4321,"user_id":"A24E7A7ECBD9"})") << part << bit;
            ASSERT_EQ(after.GetInt("count"), 7) << part << bit;
        }
    }

    // As an older version wrote it.
    RestartEngine();
    WriteFile(file, R"({"count": 8})");
    // The result is 8 and not the 7 saved before, so a file of bare values is accepted and not
    // taken for damaged.
    EXPECT_EQ(Reopen().GetInt("count"), 8);
}

TEST_F(PreferencesTest, WithBothCopiesDamagedTheyStartOverAndOnlyTellWhatTheDamagedCopiesHeld) {
    Preferences& before = Reopen();
    before.SetString("sign_in", "7F3A");
    before.SetInt("gold", 4321);
    ASSERT_TRUE(before.Flush());
    const std::string sound = ReadFile(file);
    std::string flipped = sound;
    // Turns 4321 into 5321: still readable, but no longer what was saved.
    flipped[sound.find("4321")] ^= 1;

    RestartEngine();
    WriteFile(file, flipped);
    EXPECT_FALSE(Reopen().WereLost()) << "the spare copy is whole";

    // The main file stays readable in both cases, so the lost sign-in can still be found there,
    // even when the spare is cut off.
    const std::pair<std::string, std::string> damages[] = {{flipped, flipped}, {flipped, "{\"gold\": "}};
    for (const auto& [main, spare] : damages) {
        RestartEngine();
        WriteFile(file, main);
        WriteFile(file + ".spare", spare);
        Preferences& after = Reopen();
        EXPECT_TRUE(after.WereLost());
        // Damaged values are not passed off as good ones; they can be reached only through
        // GetLostString.
        EXPECT_FALSE(after.HasKey("sign_in"));
        EXPECT_EQ(after.GetLostString("sign_in"), "7F3A");
        EXPECT_TRUE(after.TakeLoss());
        EXPECT_FALSE(after.TakeLoss()) << "a restart in the same run has not lost them again";
        EXPECT_EQ(after.GetLostString("sign_in"), "7F3A") << "the sign-in still reads after the loss is taken";
    }

    RestartEngine();
    WriteFile(file, "{");
    // With no spare and a main file that cannot be parsed, the loss is reported but no old text
    // can be given.
    fs::remove(file + ".spare");
    const Preferences& unreadable = Reopen();
    EXPECT_TRUE(unreadable.WereLost());
    EXPECT_EQ(unreadable.GetLostString("sign_in"), "");
    EXPECT_FALSE(Reopen().WereLost()) << "nothing was left to read";
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLeavesTheOldFileWhole) {
    Preferences& preferences = Reopen();
    preferences.SetInt("gold", 5);
    ASSERT_TRUE(preferences.Flush());
    const std::string old = ReadFile(file);
    for (const char letter : {'a', 'b'}) {
        // Lives for one turn of the loop, so the limit is lifted before the files are read below.
        const DiskLimit limit(100);
        preferences.SetString("text", std::string(1000, letter));
        if (preferences.Flush()) FAIL();
    }
    EXPECT_EQ(ReadFile(file), old);
    // Two saves failed, but the player's log gets one warning.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("not being saved")));

    // The last text was refused by the disk but kept in memory, and is written once there is room
    // again.
    EXPECT_EQ(Reopen().GetString("text"), std::string(1000, 'b'));
}

TEST_F(PreferencesTest, KillingTheGameWhileItSavesLeavesACompleteFile) {
    int saves = 0;
    for (int round = 0; round < 20; ++round) {
        // Lets go of the folder, which the child could not open otherwise.
        RestartEngine();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) SaveForever(folder, progress[1]);
        // The child must hold the only write end, or the counting loop below would never see the
        // end of the pipe.
        close(progress[1]);
        char byte = 0;
        // Waits for one finished save, so that the kill falls into a later one.
        ASSERT_EQ(read(progress[0], &byte, 1), 1);
        // Shifts the kill by 370 microseconds a round, from 0 to 7030, to hit different moments of
        // a save.
        usleep(round * 370);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The first increment counts the byte already read, the loop those still in the pipe.
        for (++saves; read(progress[0], &byte, 1) == 1;) ++saves;
        close(progress[0]);

        const Preferences& found = Reopen();
        const int count = found.GetInt("count");
        // The count may be ahead of the bytes, as the kill can fall between a save and its byte.
        ASSERT_GE(count, saves);
        ASSERT_TRUE(found.GetString("text") == std::string(100'000, static_cast<char>('a' + count % 26)));
        // No warning means that the main file itself was whole and the spare was not needed.
        ASSERT_THAT(warnings, ElementsAre());
    }
}
