/*
 * Pins down how splitting treats empty pieces and how replacing treats its own output.
 */
#include "engine/core/strings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPiecesAndWordsDropsThem) {
    EXPECT_THAT(Split("|a||b|", '|'), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Words("  a \n b\t"), ElementsAre("a", "b"));
    EXPECT_THAT(Words(" "), ElementsAre());
}

// Searching the written text again would find a new match each time.
TEST(Strings, ReplaceAllDoesNotRescanWhatItWrote) { EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa"); }
