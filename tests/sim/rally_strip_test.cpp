/*
 * Draws one rally of a stage as PNG frames into a temporary folder and checks their sizes and name
 * endings against what the returned strip reports, then checks that a stage or rally that does not
 * exist throws.
 */
#include "sim/rally_strip.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"

namespace {

TEST(RallyStripTest, DrawsARallyFromItsServeToItsPointAndEveryTouchBetween) {
    const TemporaryFolder folder;
    const sim::Strip strip = sim::DrawRally(
        {.stage = 0, .rally = 1, .width = 160, .height = 90, .everySeconds = 1, .folder = folder.Path()});
    const std::vector<std::string>& files = strip.files;

    ASSERT_GE(files.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(files, [](const std::string& file) { return file.ends_with("_touch.png"); }));
    // The first and last frame stand for the whole strip; the ASSERT above keeps front() and
    // back() from being called on an empty list.
    for (const std::string& file : {files.front(), files.back()}) {
        const Bitmap frame = Bitmap::DecodePng(ReadFile(file));
        EXPECT_EQ(frame.width, 160);
        EXPECT_EQ(frame.height, 90);
    }
    const auto overlapping =
        std::ranges::count_if(files, [](const std::string& file) { return file.ends_with("_overlap.png"); });
    EXPECT_EQ(overlapping, strip.overlappingFrames);
}

TEST(RallyStripTest, RefusesAStageOrARallyThatIsNotThere) {
    const TemporaryFolder folder;
    EXPECT_THROW(sim::DrawRally({.stage = 100000, .folder = folder.Path()}), Error);
    EXPECT_THROW(sim::DrawRally({.stage = 0, .rally = 40, .folder = folder.Path()}), Error);
}

}  // namespace
