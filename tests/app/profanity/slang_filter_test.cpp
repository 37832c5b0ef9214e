/*
 * Checks the word matcher with a few words of its own, then the filter that loads its list from a
 * resource. The second group replaces that resource to pin how the list is read, and also tries
 * the shipped one.
 */
#include "app/profanity/slang_filter.h"

#include "app/profanity/string_filter.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

using StringFilterTest = EngineTest;

TEST(SlangFilter, FindsAndMasksTheLongestWordInAnyCase) {
    WrongFilter::SlangFilter filter;
    for (const char* word : {"ab", "ABCD", "мяч", ""}) filter.AddSlang(word);
    // ABCX follows ABCD for three letters and then fails, so the match falls back to the shorter
    // ab.
    EXPECT_EQ(filter.Match("ABCX"), 2);
    EXPECT_EQ(filter.Match("ABCDE"), 4);
    // One star stands for one character, not one byte: the three Cyrillic letters take six bytes
    // but give three stars.
    EXPECT_EQ(filter.Filter("ß aB cabcde МЯч!"), "ß ** c****e ***!");

    for (const char* text : {"xxAbyy", "\uFFFD\uFFFDab", "12345678901\uFFFD\uFFFDab", "1\uFFFDab"})
        EXPECT_TRUE(filter.IsWrongString(text)) << text;
    for (const char* text : {"", "a b", "123", "1234567890\uFFFD\uFFFDab"})
        EXPECT_FALSE(filter.IsWrongString(text)) << text;
}

TEST_F(StringFilterTest, TheListDropsQuotesAndEndsAtAnEmptyLine) {
    // Both CRLF and a lone CR end a line. The second CR in a row therefore makes an empty line,
    // which ends the list before ef.
    Service<Resources>().Override("WrongString/wrongstring", "ab\r\n\"cd\"\r\ref");
    StringFilter::Load();
    EXPECT_TRUE(StringFilter::IsWrong("ab"));
    EXPECT_TRUE(StringFilter::IsWrong("cd"));
    EXPECT_FALSE(StringFilter::IsWrong("ef"));
}

TEST_F(StringFilterTest, TheShippedListReachesItsLastLanguageAndSparesHarmlessNames) {
    StringFilter::Load();
    for (const char* name : {"xXWankerXx", "Chutiya1"}) EXPECT_TRUE(StringFilter::IsWrong(name)) << name;
    for (const char* name : {"PassMaster", "Yamashita", "Computador", "English"})
        EXPECT_FALSE(StringFilter::IsWrong(name)) << name;
}
