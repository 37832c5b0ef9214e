#include "drive/stopwatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/processor_time.h"
#include "engine/platform/offscreen.h"
#include "engine/scene/scenes.h"

namespace drive {
namespace {

// What fades in is not drawn in its very first frame.
constexpr int kFirstFrames = 4;

}  // namespace

void Stopwatch::Watch(Session& session, double updateMilliseconds) {
    Notice("scene", scenes, Service<Scenes>().Loaded());
    const bool isSceneArriving = std::ranges::count(arrivals, std::string_view("scene"), &Arrival::kind) > 0;
    // The windows that come with a scene are part of its load.
    if (isSceneArriving) windows = OpenWindowClasses();
    Notice("window", windows, OpenWindowClasses());
    if (arrivals.empty()) return;

    Offscreen& painter = session.Painter();
    const double start = ThreadMilliseconds();
    painter.Draw();
    const double cost = updateMilliseconds + ThreadMilliseconds() - start;
    for (Arrival& arrival : arrivals) {
        arrival.milliseconds = std::max(arrival.milliseconds, cost);
        if (--arrival.framesLeft > 0) continue;
        fmt::print("{{\"{}\":\"{}\",\"cpu_ms\":{:.1f}}}\n", arrival.kind, arrival.name, arrival.milliseconds);
    }
    std::erase_if(arrivals, [](const Arrival& arrival) { return arrival.framesLeft == 0; });
}

void Stopwatch::Notice(const char* kind, std::vector<std::string>& known, std::vector<std::string> present) {
    for (const std::string& name : present) {
        if (std::ranges::count(known, name) == 0) arrivals.push_back({kind, name, kFirstFrames});
    }
    known = std::move(present);
}

}  // namespace drive
