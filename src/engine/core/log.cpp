/*
 * Counts errors and passes messages from the process to one replaceable sink, which starts as
 * `Print`. The lock is held while a sink runs, so lines from several threads do not mix and a sink
 * cannot be swapped out during its own call. The counters are atomic because they are touched
 * outside that lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/error.h"

namespace {

// Recursive, so a sink that logs something itself re-enters on its own thread instead of
// deadlocking.
std::recursive_mutex sinkLock;
std::atomic<int> errorCount = 0;
std::atomic<bool> hasResourceError = false;
std::atomic<int> printDescriptor = STDERR_FILENO;

// Built at the first call, so even another file's static initialiser can log.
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
    const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message);
    // `write` may take only part of the line, so the rest is offered again; an error drops it.
    for (std::string_view left = line; !left.empty();) {
        const ssize_t written = write(printDescriptor, left.data(), left.size());
        if (written <= 0) break;
        left.remove_prefix(static_cast<size_t>(written));
    }
}

void Log::PrintTo(int descriptor) { printDescriptor = descriptor; }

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
