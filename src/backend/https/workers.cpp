/*
 * Runs queued tasks on threads that are started only when the idle ones are too few. `mutex`
 * guards the queue, the thread list and the counts, and is released while a task runs. A thread
 * cannot join itself, so one that leaves puts its iterator in `finished` for a later `enqueue` or
 * `shutdown`.
 */
#include "backend/https/workers.h"

namespace backend {
namespace {

constexpr auto kQuietTime = std::chrono::seconds(60);
// Kept through quiet times, so that a lone player never waits for a thread to start.
constexpr size_t kLeastThreads = 8;

}  // namespace

Workers::Workers(size_t mostThreads, std::function<void()> afterEach)
    : mostThreads(std::max(mostThreads, size_t{1})), afterEach(std::move(afterEach)) {}

Workers::~Workers() { shutdown(); }

void Workers::enqueue(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    JoinFinished();
    tasks.push_back(std::move(task));
    // `idle` still counts threads that were woken but have not yet taken their task. With one idle
    // thread and one task waiting, a second task makes 1 >= 2 false and starts a thread.
    if (idle >= tasks.size() || threads.size() - finished.size() >= mostThreads) {
        wake.notify_one();
        return;
    }
    threads.emplace_front();
    // The new thread waits for `mutex`, held here, so the list entry is filled before `Work` goes
    // on.
    threads.front() = std::thread([this, self = threads.begin()] { Work(self); });
}

void Workers::shutdown() {
    {
        const std::lock_guard lock(mutex);
        isShuttingDown = true;
    }
    wake.notify_all();
    // Joined without the lock, which the threads need to empty the queue.
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
    threads.clear();
    finished.clear();
}

void Workers::Work(Threads::iterator self) {
    std::unique_lock lock(mutex);
    while (true) {
        ++idle;
        const bool hasTask =
            wake.wait_for(lock, kQuietTime, [this] { return !tasks.empty() || isShuttingDown; }) && !tasks.empty();
        --idle;
        if (!hasTask) {
            if (isShuttingDown) return;
            if (threads.size() - finished.size() <= kLeastThreads) continue;
            finished.push_back(self);
            return;
        }
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        afterEach();
        lock.lock();
    }
}

void Workers::JoinFinished() {
    for (const Threads::iterator thread : finished) {
        // Waits only briefly under the lock: a thread listed here has already released it for the
        // last time.
        thread->join();
        threads.erase(thread);
    }
    finished.clear();
}

}  // namespace backend
