#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/error.h"

namespace {

std::recursive_mutex sinkLock;
std::atomic<int> errorCount = 0;
std::atomic<bool> hasResourceError = false;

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

void Log::Caught(std::string_view what, const std::exception& error) {
    if (dynamic_cast<const ResourceError*>(&error)) hasResourceError = true;
    Error("{}: {}", what, error.what());
}

int Log::ErrorCount() { return errorCount; }
bool Log::HasResourceError() { return hasResourceError; }
