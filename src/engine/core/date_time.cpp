/*
 * Converts between calendar parts and tick counts, and reads and writes both types as text.
 * Parsing takes a text apart from the front with a Scanner, which remembers when a required piece
 * was missing, so callers read all the parts first and ask once at the end. Formatting goes
 * through Expand. A DateTime counts from year 1 and stays between 0 and kLatestTicks: the
 * constructor throws for parts that are not on the calendar, and addition clamps.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <date/date.h>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace {

constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;
constexpr date::sys_days kLastDay = date::year(9999) / 12 / 31;
// One day more for the last day itself, less one tick to stay within it.
constexpr int64_t kLatestTicks = ((kLastDay - kFirstDay).count() + 1) * TimeSpan::kTicksPerDay - 1;
// More than the calendar holds, and small enough that the sum of two spans cannot overflow.
constexpr int kLongestSpanDays = 5'000'000;
// 5,000,000 days are 4.32e18 ticks. Two such spans make 8.64e18, still below the int64_t limit of
// about 9.22e18.
constexpr double kLongestSpanSeconds = kLongestSpanDays * 86400.0;
constexpr int kFractionDigits = 7;

// The division drops the time of day. It rounds towards zero, which is right here because a
// DateTime's ticks are never negative.
date::sys_days DayOf(int64_t ticks) { return kFirstDay + date::days(ticks / TimeSpan::kTicksPerDay); }

// Takes numbers and punctuation off the front of a text. After a mismatch it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(Trim(text)) {}

    bool Accept(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }
    void Expect(std::string_view literal) { failed |= !Accept(literal); }

    int Number(size_t maxDigits) {
        // Digits beyond the maximum stay in the text: with a maximum of 2, "123" reads as 12 and
        // leaves "3" for the next step.
        const size_t digits = std::min({rest.find_first_not_of("0123456789"), rest.size(), maxDigits});
        failed |= digits == 0;
        int value = 0;
        for (char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
        rest.remove_prefix(digits);
        return value;
    }
    int NumberAfter(std::string_view literal, size_t maxDigits) {
        Expect(literal);
        return Number(maxDigits);
    }

    // The position of the name that comes next, or -1.
    template <size_t N>
    int OneOf(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i)
            if (Accept(names[i])) return static_cast<int>(i);
        return -1;
    }

    // What follows the hours: ":mm[:ss[.fffffff]]".
    TimeSpan ClockTime(int hours) {
        const int minutes = NumberAfter(":", 2);
        const int seconds = Accept(":") ? Number(2) : 0;
        // Only marks the failure; the sum below is still formed. Even 7 digits of hours are about
        // 3.6e10 seconds, which FromSeconds accepts, so a bad text does not throw.
        failed |= hours > 23 || minutes > 59 || seconds > 59;
        return TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60 + seconds) + Fraction();
    }

    bool ReadEverything() const { return !failed && rest.empty(); }

private:
    TimeSpan Fraction() {
        if (!Accept(".")) return {};
        const size_t before = rest.size();
        int64_t ticks = Number(kFractionDigits);
        // Fills up to seven decimals: ".25" reads as 25 and, after five more digits, becomes
        // 2,500,000 ticks, a quarter of a second.
        for (size_t digits = before - rest.size(); digits < kFractionDigits; ++digits) ticks *= 10;
        return TimeSpan::FromTicks(ticks);
    }

    std::string_view rest;
    bool failed = false;
};

struct CalendarDay {
    int year = 0, month = 0, day = 0;

    date::year_month_day Civil() const { return date::year(year) / month / day; }
    bool Exists() const {
        // The ranges come first because the date library keeps a month and a day in one byte each,
        // where 257 would turn into 1. Its ok() then refuses days such as 30 February.
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && Civil().ok();
    }
};

CalendarDay ScanDay(Scanner& in) {
    constexpr std::array<std::string_view, 7> kDays = {"Sun, ", "Mon, ", "Tue, ", "Wed, ", "Thu, ", "Fri, ", "Sat, "};
    constexpr std::array<std::string_view, 12> kMonths = {" Jan", " Feb", " Mar", " Apr", " May", " Jun",
                                                          " Jul", " Aug", " Sep", " Oct", " Nov", " Dec"};
    // The weekday only tells the form apart; it is not compared with the date.
    const bool isHeaderForm = in.OneOf(kDays) >= 0;
    const int first = in.Number(4);
    if (isHeaderForm) {
        // An unknown name gives -1 and so month 0, which Exists refuses.
        const int month = in.OneOf(kMonths) + 1;
        return {in.NumberAfter(" ", 4), month, first};
    }
    // Braces are evaluated from left to right, so the month is read before the day.
    if (in.Accept("-")) return {first, in.Number(2), in.NumberAfter("-", 2)};
    // Read in a statement of its own, because the year stands last in the text but first in the
    // struct.
    const int day = in.NumberAfter("/", 2);
    return {in.NumberAfter("/", 4), first, day};
}

// Replaces each run of one of `letters` by the value at that letter's position, padded to the run's length.
std::string Expand(std::string_view pattern, std::string_view letters, std::initializer_list<int> values) {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char symbol = pattern[at];
        if (symbol == '\'') {
            // A quote that is not closed runs to the end of the pattern.
            const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
        } else if (const size_t letter = letters.find(symbol); letter != letters.npos) {
            const size_t end = std::min(pattern.find_first_not_of(symbol, at), pattern.size());
            // The parts of a negative span are negative, hence the absolute value. The run's
            // length is a minimum: "hh" writes 5 as "05", but "yy" writes 1994 in full.
            text += fmt::format("{:0{}}", std::abs(values.begin()[letter]), end - at);
            at = end;
        } else {
            if (symbol != '%') text += symbol;
            ++at;
        }
    }
    return text;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Negated rather than written with ">", so that NaN, which fails every comparison, throws too.
    if (!(std::abs(seconds) <= kLongestSpanSeconds)) throw Error("{} seconds is too long a time span", seconds);
    const double whole = std::trunc(seconds);
    // The whole seconds are multiplied as integers, since a double no longer holds every tick
    // beyond 2^53, about 28 years. 1.5 seconds give 10,000,000 plus 5,000,000.
    return TimeSpan(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround((seconds - whole) * kTicksPerSecond));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner in(text);
    const bool isNegative = in.Accept("-");
    int days = 0;
    int hours = in.Number(7);
    // The first number means days only if a dot follows: "1.02:00:00" is 26 hours, "02:00:00" is
    // 2.
    if (in.Accept(".")) {
        days = hours;
        hours = in.Number(2);
    }
    const TimeSpan clockTime = in.ClockTime(hours);
    // Tested before FromDays, which would throw for a longer span instead of answering nothing.
    if (!in.ReadEverything() || days >= kLongestSpanDays) return std::nullopt;
    const TimeSpan span = FromDays(days) + clockTime;
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (!pattern.empty()) return Expand(pattern, "dhms", {Days(), Hours(), Minutes(), Seconds()});

    // Patterns leave the sign out, so it is put in front here: minus 26 hours give "-1.02:00:00".
    std::string text = (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    if (const int64_t fraction = ticks % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const CalendarDay calendarDay{year, month, day};
    const bool isOnClock = std::min({hour, minute, second}) >= 0 && hour < 24 && minute < 60 && second < 60;
    if (!calendarDay.Exists() || !isOnClock)
        throw Error("{}-{}-{} {}:{}:{} is not on the calendar", year, month, day, hour, minute, second);
    ticks = (date::sys_days(calendarDay.Civil()) - kFirstDay).count() * TimeSpan::kTicksPerDay +
            (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Latest() { return Earliest() + TimeSpan::FromTicks(kLatestTicks); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(text);
    const CalendarDay day = ScanDay(in);
    const TimeSpan time = in.Accept(" ") || in.Accept("T") ? in.ClockTime(in.Number(2)) : TimeSpan();
    if (!in.Accept(" GMT")) in.Accept("Z");
    // Exists is asked before the constructor is called, which would throw for a day such as 02/30.
    if (!in.ReadEverything() || !day.Exists()) return std::nullopt;
    return DateTime(day.year, day.month, day.day) + time;
}

int DateTime::Year() const { return static_cast<int>(date::year_month_day(DayOf(ticks)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(date::year_month_day(DayOf(ticks)).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(date::year_month_day(DayOf(ticks)).day())); }
// The library counts from Sunday as 0, just as Weekday does; reordering the enum would break this
// cast.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(date::weekday(DayOf(ticks)).c_encoding()); }

int64_t DateTime::UnixSeconds() const {
    // Each count is cut to seconds before subtracting, so times before 1970 round down: half a
    // second before it gives -1.
    return ticks / TimeSpan::kTicksPerSecond - DateTime(1970, 1, 1).ticks / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The bounds are the room left on either side. Clamping the span rather than the sum also
    // keeps the addition from overflowing.
    sum.ticks = ticks + std::clamp(span.Ticks(), -ticks, kLatestTicks - ticks);
    return sum;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Keeps a huge number from throwing in FromSeconds. The limit exceeds the whole calendar, so
    // the sum still ends at its edge.
    return *this + TimeSpan::FromSeconds(std::clamp(seconds, -kLongestSpanSeconds, kLongestSpanSeconds));
}

std::string DateTime::ToString(std::string_view pattern) const {
    // Letters and values are paired by position, so both lists must keep the same order; M is the
    // month, m the minute.
    return Expand(pattern, "yMdHms", {Year(), Month(), Day(), Hour(), Minute(), Second()});
}
