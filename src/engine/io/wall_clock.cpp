#include "engine/io/wall_clock.h"

#include <ctime>

#include <date/tz.h>

#include "engine/scene/frame_clock.h"

namespace {

// A Wednesday noon: far from the daily and the weekly reset.
DateTime VirtualStart() { return DateTime(2026, 1, 14, 12); }

DateTime SystemUtc() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

}  // namespace

DateTime WallClock::UtcNow() const { return (followsSystem ? SystemUtc() : VirtualStart()) + shift; }

DateTime WallClock::ToUtc(DateTime local) const {
    // The offset depends on the answer; the second look gets it right next to a change of daylight saving.
    return local - ZoneOffset(local - ZoneOffset(local));
}

void WallClock::FollowSystem() {
    followsSystem = true;
    shift = {};
    tzset();
}

bool WallClock::SetTimeZone(std::string_view name) {
    try {
        zone = date::locate_zone(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void WallClock::OnInput() {
    if (!followsSystem) Move(TimeSpan::FromSeconds(Service<FrameClock>().UnscaledDeltaTime()));
}

TimeSpan WallClock::ZoneOffset(DateTime utc) const {
    const std::time_t seconds = utc.UnixSeconds();
    if (zone) {
        const date::sys_seconds moment{std::chrono::seconds(seconds)};
        return TimeSpan::FromSeconds(static_cast<double>(zone->get_info(moment).offset.count()));
    }
    std::tm local{};
    if (followsSystem) localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}
