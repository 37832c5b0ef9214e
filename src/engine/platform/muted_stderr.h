// Silences standard error while it lives. System libraries print pages of complaints while they probe for devices;
// the player gets our one line in their place. Our own log goes on meanwhile, also from other threads.
#pragma once

#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

class MutedStderr {
public:
    MutedStderr() {
        const std::lock_guard lock(Mutex());
        if (Depth()++ > 0) return;
        Log::PrintTo(Original());
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        const std::lock_guard lock(Mutex());
        if (--Depth() > 0) return;
        dup2(Original(), STDERR_FILENO);
        Log::PrintTo(STDERR_FILENO);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
    // Never closed, so that a line that the log is writing to it cannot land in a file that reuses its number.
    static int Original() {
        static const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        return original;
    }
};
