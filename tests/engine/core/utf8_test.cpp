/*
 * Checks that text is counted, cut and upper-cased by whole characters, and that malformed bytes
 * are caught.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, CountsAndCutsWholeCharacters) {
    const std::string text = "aé배🏐";
    EXPECT_EQ(CharacterCount(text), 4);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(FirstCharacters(text, 3), "aé배");
    EXPECT_EQ(FirstCharacters(text, -1), "");
    EXPECT_EQ(FirstCharacters(text, 9), text);
}

TEST(Utf8, StrayBytesBecomeReplacementCharacters) {
    // E0 announces three bytes, but z cannot continue it, so one byte is replaced and z survives.
    EXPECT_EQ(DecodeUtf8("\xE0z\xC3"), U"\uFFFDz\uFFFD");
    for (const char* text : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(text));
}

TEST(Utf8, UpperCasingCoversEveryScriptAndKeepsTheCount) { EXPECT_EQ(ToUpper("iß ñ мяч ợ 배"), "Iß Ñ МЯЧ Ợ 배"); }
