// The date and the time of day, in UTC and in the device's zone. A new clock is virtual: it starts at a fixed
// moment in UTC and moves only with the frames, so that runs repeat. The game lets it follow the system.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/engine.h"

namespace date {
class time_zone;
}

class WallClock final : public System {
public:
    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    int64_t UnixSeconds() const { return UtcNow().UnixSeconds(); }

    DateTime ToLocal(DateTime utc) const { return utc + ZoneOffset(utc); }
    DateTime ToUtc(DateTime local) const;

    // From now on the time is the system's, and so is the zone unless one was named.
    void FollowSystem();
    // Takes a name such as "Asia/Seoul", and answers whether there is such a zone.
    [[nodiscard]] bool SetTimeZone(std::string_view name);

    // Either kind of clock can be moved, and runs on from there.
    void Move(TimeSpan span) { shift += span; }
    void SetUtcNow(DateTime utc) { Move(utc - UtcNow()); }
    void SetLocalNow(DateTime local) { SetUtcNow(ToUtc(local)); }

private:
    void OnInput() override;
    TimeSpan ZoneOffset(DateTime utc) const;

    bool followsSystem = false;
    TimeSpan shift;
    const date::time_zone* zone = nullptr;
};
