/*
 * Works out how much of a wait is left from its stored start, and prints it as minutes and
 * seconds.
 */
#include "profile/device_countdown.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/engine.h"
#include "profile/date_text.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr double kLongestWait = std::numeric_limits<int>::max();

}  // namespace

std::string DeviceDateText() { return Service<WallClock>().LocalNow().ToString(); }

int SecondsLeft(std::string_view sinceDateText, int seconds) {
    const TimeSpan passed = Service<WallClock>().LocalNow() - FromDateText(sinceDateText);
    // With 10.9 of 60 seconds passed, 50 are left. A clock set back makes `passed` negative, so
    // the upper bound keeps the cast within int.
    return static_cast<int>(std::clamp(seconds - std::trunc(passed.TotalSeconds()), 0.0, kLongestWait));
}

std::string CountdownText(int seconds) {
    return FormatText("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}
