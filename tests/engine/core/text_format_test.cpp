/*
 * Checks number and time patterns and the filling of placeholders, including the patterns and
 * placeholders that must throw.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

TEST(TextFormat, WritesValuesByPattern) {
    // 93784.5 seconds are 1 day (86400), 2 hours (7200), 3 minutes (180) and 4.5 seconds, so hh
    // leaves the day out and ss drops the half.
    const TimeSpan span = TimeSpan::FromSeconds(93784.5);
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1234567, "", "1234567"},
        {-1234567, "N0", "-1,234,567"},
        {999, "N0", "999"},
        {999999.5, "N0", "1,000,000"},
        {7, "D2", "07"},
        {-7, "00", "-07"},
        {123, "D2", "123"},
        {255, "X4", "00FF"},
        {3.0f, "", "3"},
        {0.1f, "", "0.1"},
        {1e7f, "", "10000000"},
        {2.5f, "F0", "3"},
        {0.35f, "F1", "0.4"},
        {-0.04, "F1", "0.0"},
        {100.0 / 3, "0.0000", "33.3333"},
        {5, "0.00", "5.00"},
        {span, "%d", "1"},
        {span, "hh':'mm':'ss", "02:03:04"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(value.ToString(pattern), text);
    EXPECT_THROW(FormatNumber(1, "Q"), Error);
}

TEST(TextFormat, FillsPlaceholdersInAnyOrder) {
    // The inserted text {0} is not read as a placeholder again, and an argument without a
    // placeholder is no error.
    EXPECT_EQ(FormatText(" ({1}/{0:N0}) {{{1}}}", 12000, std::string("{0}"), "unused"), " ({0}/12,000) {{0}}");
    EXPECT_EQ(FormatText("{0,4:X2}|{1,-3}|", 10, "é"), "  0A|é  |");
    for (const char* text : {"{1}", "{-1}", "{0", "{}", "{name}"}) EXPECT_THROW(FormatText(text, 1), Error) << text;
}
