/*
 * Checks parsing, printing and arithmetic of dates and time spans, including the ends of the
 * calendar. Text that does not describe a real time gives no value instead of an error.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

TEST(DateTime, ReadsEachFormAndRefusesTimesThatDoNotExist) {
    for (const char* text : {"02/29/2024 08:05:09", " 2/29/2024 8:05:09 ", "2024-02-29 08:05:09",
                             "2024-02-29T08:05:09Z", "Thu, 29 Feb 2024 08:05:09 GMT"})
        EXPECT_EQ(DateTime::Parse(text), DateTime(2024, 2, 29, 8, 5, 9)) << text;
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));

    // The year 2023 has no 29 February, and month 257 would pass for January if it were cut to one
    // byte.
    for (const char* text : {"", "soon", "02/29/2023", "13/01/2024", "257/01/2024", "01/01/0000", "01/01/2024 24:00:00",
                             "01/01/2024 10:00:00 x", "01/01/20245", "Thu, 29 Foo 2024 08:05:09 GMT"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTime, KnowsTheCalendarFromItsFirstDayToItsLast) {
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::Latest().ToString("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
    // Steps beyond either end stop there, even for a number of seconds far too large for an
    // integer.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(9999, 12, 31).AddSeconds(1e300), DateTime::Latest());

    const DateTime time = DateTime::FromUnixSeconds(1709193909);
    EXPECT_EQ(time, DateTime(2024, 2, 29, 8, 5, 9));
    EXPECT_EQ(time.UnixSeconds(), 1709193909);
    EXPECT_EQ(time.DayOfWeek(), Weekday::Thursday);
    // From 08:05:09 to the next midnight is 15:54:51.
    EXPECT_EQ((time.Date().AddDays(1) - time).ToString(), "15:54:51");
}

TEST(TimeSpan, StandardFormReadsBack) {
    // 93784 seconds are one day of 86400 plus 7384, which is 02:03:04. Fractions print with seven
    // digits, but fewer can be read.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {3723.5, "01:02:03.5000000"}, {-5, "-00:00:05"}, {93784, "1.02:03:04"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds));
    }
    EXPECT_EQ(TimeSpan::Parse("00:00:01.25"), TimeSpan::FromSeconds(1.25));
    for (const char* text : {"", "5", "00:60:00", "9999999:00:00", "9999999.00:00:00"})
        EXPECT_EQ(TimeSpan::Parse(text), std::nullopt) << text;
}
