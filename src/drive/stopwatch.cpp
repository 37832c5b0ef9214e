#include "drive/stopwatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "drive/session.h"
#include "drive/sight.h"
#include "engine/core/processor_time.h"
#include "engine/platform/offscreen.h"
#include "engine/render/read_ahead.h"
#include "engine/scene/scenes.h"

namespace drive {
namespace {

// What fades in is not drawn in its very first frame, and a scene comes out from behind a wipe.
constexpr int kWindowFrames = 4;
constexpr int kSceneFrames = 40;
// Between arrivals too, or a window would pay for the pictures of all that lies beneath it.
constexpr int kFramesPerIdleDraw = 20;

}  // namespace

void Stopwatch::Watch(Session& session, double updateMilliseconds) {
    Notice("scene", kSceneFrames, scenes, Service<Scenes>().Loaded());
    const bool isSceneArriving = std::ranges::count(arrivals, std::string_view("scene"), &Arrival::kind) > 0;
    // The windows that come with a scene are part of its load.
    if (isSceneArriving) windows = OpenWindowClasses();
    Notice("window", kWindowFrames, windows, OpenWindowClasses());
    Offscreen& painter = session.Painter();
    // The game draws every frame, and compiles its shaders' variants and starts reading pictures ahead in those that
    // follow the request. Skipped, they would fall to whatever arrives next.
    const bool isAsked = painter.IsWarmingUp() || Service<ReadAhead>().HasRequests();
    if (arrivals.empty() && !isAsked && ++idleFrames % kFramesPerIdleDraw != 0) return;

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

void Stopwatch::Notice(const char* kind, int frames, std::vector<std::string>& known,
                       std::vector<std::string> present) {
    for (const std::string& name : present) {
        if (std::ranges::count(known, name) == 0) arrivals.push_back({kind, name, frames});
    }
    known = std::move(present);
}

}  // namespace drive
