#include "drive/bench.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "drive/session.h"
#include "engine/core/processor_time.h"
#include "engine/platform/offscreen.h"

namespace drive {
namespace {

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / (1 << 10);
}

}  // namespace

std::string Bench(Session& session, int frames) {
    std::vector<double> costs;
    int mostDrawCalls = 0;
    for (int i = 0; i < frames; ++i) {
        const double start = ThreadMilliseconds();
        session.RunFrames(1);
        const double update = ThreadMilliseconds() - start;
        const FrameStats drawn = session.Painter().Draw();
        costs.push_back(update + drawn.cpuMilliseconds);
        mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
    }
    std::ranges::sort(costs);
    const auto percentile = [&](size_t percent) { return costs[costs.size() * percent / 100]; };
    return fmt::format(R"({{"frames":{},"cpu_ms_p50":{:.3f},"cpu_ms_p99":{:.3f},"draw_calls_max":{},"rss_mb":{:.1f},)"
                       R"("rss_mb_peak":{:.1f}}})",
                       frames, percentile(50), percentile(99), mostDrawCalls, ResidentMegabytes(),
                       PeakResidentMegabytes());
}

}  // namespace drive
