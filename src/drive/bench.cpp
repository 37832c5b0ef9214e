#include "drive/bench.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <unistd.h>

#include "drive/session.h"
#include "engine/core/processor_time.h"
#include "engine/platform/offscreen.h"
#include "engine/render/screen.h"
#include "engine/render/warm_up.h"
#include "engine/scene/engine.h"

namespace drive {
namespace {

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A field in kilobytes of one of the kernel's lists of the process, in megabytes; 0 when it is not there.
double MegabytesOf(const char* list, std::string_view field) {
    std::ifstream lines(list);
    std::string key;
    long kilobytes = 0;
    while (lines >> key) {
        if (key == field) {
            lines >> kilobytes;
            return static_cast<double>(kilobytes) / (1 << 10);
        }
        lines.ignore(1 << 10, '\n');
    }
    return 0;
}

// What the process alone holds and has written: the heap, the pictures and the rasteriser's buffers, without the
// libraries' code that other programs share.
double PrivateDirtyMegabytes() { return MegabytesOf("/proc/self/smaps_rollup", "Private_Dirty:"); }

// The most that has been resident at once since the start, which the end of a tour may no longer show.
double PeakMegabytes() { return MegabytesOf("/proc/self/status", "VmHWM:"); }

double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

std::string Bench(Session& session, int frames) {
    std::vector<double> costs;
    int mostDrawCalls = 0;
    // The game compiles its shader's variants behind the splash, which a script that starts later has not drawn.
    Service<WarmUp>().Request();
    Offscreen& painter = session.Painter();
    do painter.Draw();
    while (painter.IsWarmingUp());
    // A frame runs from one presented frame to the next, as a player's screen sees it.
    double presented = ThreadMilliseconds();
    const double processStart = ProcessMilliseconds();
    for (int i = 0; i < frames; ++i) {
        session.RunFrames(1);
        const FrameStats drawn = painter.Draw();
        const double now = ThreadMilliseconds();
        costs.push_back(now - presented);
        presented = now;
        mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
    }
    const double processPerFrame = (ProcessMilliseconds() - processStart) / frames;
    std::ranges::sort(costs);
    const auto percentile = [&](size_t percent) { return costs[costs.size() * percent / 100]; };
    const Screen& screen = Service<Screen>();
    return fmt::format(
        R"({{"size":"{}x{}","frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},)"
        R"("process_ms_per_frame":{:.3f},"draw_calls_max":{},"rss_mb":{:.1f},"private_mb":{:.1f},"peak_mb":{:.1f}}})",
        screen.Width(), screen.Height(), frames, percentile(50), percentile(99), processPerFrame, mostDrawCalls,
        ResidentMegabytes(), PrivateDirtyMegabytes(), PeakMegabytes());
}

}  // namespace drive
