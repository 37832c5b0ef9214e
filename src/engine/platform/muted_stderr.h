// Silences standard error while it lives. System libraries print pages of complaints while they probe for devices;
// the player gets our one line in their place.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original = dup(STDERR_FILENO);
};
