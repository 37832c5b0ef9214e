// The threads that serve the door's connections. The HTTP library gives each connection a thread for its whole
// life, kept-alive idle time included, so a fixed pool would leave new players queued behind idle ones: this one
// grows as connections arrive, up to a ceiling, and lets threads go again after a quiet minute.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace backend {

class Workers : public httplib::TaskQueue {
public:
    // `afterEach` runs on the task's thread when it is done.
    Workers(size_t mostThreads, std::function<void()> afterEach);
    ~Workers() override;

    void enqueue(std::function<void()> task) override;
    // Runs what is queued, then ends every thread.
    void shutdown() override;

private:
    using Threads = std::list<std::thread>;

    void Work(Threads::iterator self);
    void JoinFinished();

    const size_t mostThreads;
    const std::function<void()> afterEach;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    Threads threads;
    // Threads that have returned, to be joined by whoever comes next.
    std::vector<Threads::iterator> finished;
    size_t idle = 0;
    bool isShuttingDown = false;
};

}  // namespace backend
