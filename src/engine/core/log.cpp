#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

std::recursive_mutex sinkLock;
std::atomic<int> errorCount = 0;

Log::Sink& CurrentSink() {
    static Log::Sink sink = Log::Print;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    const std::lock_guard lock(sinkLock);
    CurrentSink()(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
    static const bool showDebug = std::getenv("THIRDTOUCH_DEBUG") != nullptr;
    if (level == LogLevel::Debug && !showDebug) return;
    static constexpr const char* kLabels[] = {"debug", "info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message).c_str(), stderr);
}

Log::Sink Log::Redirect(Sink sink) {
    const std::lock_guard lock(sinkLock);
    return std::exchange(CurrentSink(), std::move(sink));
}

int Log::ErrorCount() { return errorCount; }
