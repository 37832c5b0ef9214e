/*
 * Exercises Bake as a whole: which jobs run again, what happens to old outputs, how failures are
 * reported and how checkouts share a cache. The fixture turns text files into jobs, so a test
 * steers the bake just by writing files and calling BakeCheckout again. Outputs and cache stay in
 * the temporary folder between calls, and the tests depend on that carried-over state. The last
 * test covers CodeDigest separately.
 */
#include "bake/pipeline/baker.h"

#include <gmock/gmock.h>

#include "bake/pipeline/code_digest.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Each NAME.txt becomes a file named by its text; the text "bad" fails its job and "odd" fails the check.
class BakerTest : public testing::Test {
protected:
    // The plan is built anew on each call from the files that exist at that moment, so deleting a
    // text file removes its job. Each checkout has its own output folder, but the cache is common
    // to them all.
    Report BakeCheckout(const std::string& checkout = "one") {
        Plan plan(folder / checkout);
        for (const Path& file : FilesUnder(plan.Content(), ".txt")) {
            plan.Add({.name = file.stem(), .inputs = {file}, .run = [file] {
                          if (ReadFile(file) == "bad") throw ContentError({file, 7}, "is bad");
                          return Outputs{{ReadFile(file), "made from " + file.stem().string()}};
                      }});
        }
        // Counting in a member lets tests see whether a bake ran the check or skipped it.
        plan.AddCheck({.name = "check", .run = [this](const Path& resources, Problems& problems) {
                           ++checks;
                           if (std::filesystem::exists(resources / "odd")) problems.Add({"a.txt", 1}, "is odd");
                       }});
        return Bake(plan, folder / (checkout + "-out"), Cache(folder / "cache", cacheLimit));
    }

    void Write(const std::string& file, std::string_view text) { WriteFile(folder / file, text); }
    bool Exists(const std::string& file) { return std::filesystem::exists(folder / file); }

    TemporaryFolder folder;
    std::uintmax_t cacheLimit = 1 << 20;
    int checks = 0;
};

TEST_F(BakerTest, RunsOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    Write("one/a.txt", "first");
    Write("one/b.txt", "second");
    Write("one-out/foreign", "not ours");
    EXPECT_EQ(BakeCheckout().baked, 2);

    // Writing the same text again is no change: nothing is baked or fetched from the cache, and
    // the check is not repeated.
    Write("one/a.txt", "first");
    const Report unchanged = BakeCheckout();
    EXPECT_EQ(unchanged.baked + unchanged.reused, 0);
    EXPECT_EQ(checks, 1);

    Write("one/a.txt", "renamed");
    std::filesystem::remove(folder / "one/b.txt");
    EXPECT_EQ(BakeCheckout().baked, 1);
    EXPECT_EQ(checks, 2);
    // One output is stale because its job now writes another name, the other because its job is
    // gone. The foreign file stays, as the bake did not make it.
    EXPECT_FALSE(Exists("one-out/first") || Exists("one-out/second"));
    EXPECT_TRUE(Exists("one-out/foreign"));

    // An output deleted by hand comes back although no input changed.
    std::filesystem::remove(folder / "one-out/renamed");
    BakeCheckout();
    EXPECT_EQ(ReadFile(folder / "one-out/renamed"), "made from a");
}

TEST_F(BakerTest, FailuresAreReportedUntilMendedAndSpareTheRest) {
    Write("one/a.txt", "first");
    BakeCheckout();
    Write("one/a.txt", "bad");
    Write("one/b.txt", "second");
    // The second run has the same input, yet must report the failure again instead of taking the
    // job as done. The earlier output of the failed job stays in place.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(BakeCheckout().errors, ElementsAre(EndsWith("a.txt:7: is bad")));
    EXPECT_TRUE(Exists("one-out/first") && Exists("one-out/second"));

    Write("one/a.txt", "odd");
    // A failed check is repeated in the same way, even though no output changed in between.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(BakeCheckout().errors, ElementsAre("a.txt:1: is odd"));

    Write("one/a.txt", "first");
    EXPECT_THAT(BakeCheckout().errors, IsEmpty());
    // Both a and b now write second, and the error names b.
    Write("one/a.txt", "second");
    EXPECT_THAT(BakeCheckout().errors, ElementsAre("b: another job also writes second"));
}

TEST_F(BakerTest, CheckoutsShareTheCacheAndIgnoreDamagedEntries) {
    for (const std::string checkout : {"one", "two", "three"}) Write(checkout + "/a.txt", "first");
    BakeCheckout();
    // The file lies under another folder but has the same name and text, so its output comes from
    // the cache.
    EXPECT_EQ(BakeCheckout("two").reused, 1);
    EXPECT_EQ(ReadFile(folder / "two-out/first"), "made from a");

    const Path entry = FilesUnder(folder / "cache").at(0);
    // Replacing the last byte keeps the entry's length, so the damage can be found only by looking
    // at the content. The limit of 0 then empties the cache, and the bake must still deliver its
    // outputs.
    WriteFile(entry, ReadFile(entry).substr(0, std::filesystem::file_size(entry) - 1) + "?");
    cacheLimit = 0;
    EXPECT_EQ(BakeCheckout("three").baked, 1);
    EXPECT_EQ(ReadFile(folder / "three-out/first"), "made from a");
    EXPECT_THAT(FilesUnder(folder / "cache"), IsEmpty());
}

TEST(CodeDigest, TellsStepsApartWhereverTheCheckoutLies) {
    // The same source file must give one digest whether the compiler was handed an absolute or a
    // relative path.
    EXPECT_EQ(CodeDigest("/a/src/bake/steps/copy_step.cpp"), CodeDigest("../../src/bake/steps/copy_step.cpp"));
    EXPECT_NE(CodeDigest("bake/steps/copy_step.cpp"), CodeDigest("bake/steps/sprite_step.cpp"));
}

}  // namespace
}  // namespace bake
