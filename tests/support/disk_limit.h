// Makes larger files fail to be written, as a full disk does, for the whole process while it lives.
#pragma once

#include <csignal>

#include <sys/resource.h>

class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;

private:
    void (*handler)(int);
    rlimit before{};
};
