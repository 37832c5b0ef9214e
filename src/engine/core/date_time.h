// Calendar time without a zone, years 1 to 9999, and the span between two such times.
// Both count in steps of 100 ns, and their texts are the same in every locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These throw for an amount that no span can hold.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // Reads the standard form, "[-][d.]hh:mm:ss[.fffffff]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    // The parts, each with the sign of the whole: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    // Without the fraction of a second, as a countdown shows it.
    constexpr TimeSpan WholeSeconds() const { return TimeSpan(ticks - ticks % kTicksPerSecond); }

    // An empty pattern gives the standard form. Otherwise d, h, m and s stand for the parts, without a sign and
    // with as many digits as letters; 'quoted' text is copied: "hh':'mm':'ss", "%d".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    // Spelt out, because a defaulted one compares with a literal 0 that clang-tidy takes for a null pointer.
    constexpr std::strong_ordering operator<=>(const TimeSpan& other) const { return ticks <=> other.ticks; }
    constexpr bool operator==(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    int64_t ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::string_view kStandardPattern = "MM/dd/yyyy HH:mm:ss";

    // The earliest time: the midnight that begins year 1.
    constexpr DateTime() = default;
    // Throws for a time that is not on the calendar.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime Earliest() { return {}; }
    static DateTime Latest();
    static DateTime FromUnixSeconds(double seconds) { return DateTime(1970, 1, 1).AddSeconds(seconds); }

    // Reads "MM/dd/yyyy", or "yyyy-MM-dd", with an optional "HH:mm[:ss]" after a blank or a "T",
    // and the form of an HTTP header, "Sun, 06 Nov 1994 08:49:37 GMT". No zone is converted.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
    // The midnight that begins this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    int64_t UnixSeconds() const;

    // Sums stop at the earliest and the latest time, so that no stored date can make them fail.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    // y, M, d, H, m and s stand for the parts, with as many digits as letters; other characters are copied.
    std::string ToString(std::string_view pattern = kStandardPattern) const;

    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    constexpr bool operator==(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};
