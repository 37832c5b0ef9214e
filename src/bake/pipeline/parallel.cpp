/*
 * Hands out indices from one shared counter to the calling thread and to threads started on idle
 * cores, which are counted for the whole process. The caller works too, so a nested loop advances
 * even when no core is idle.
 */
#include "bake/pipeline/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::counting_semaphore<> idleCores(std::max(1U, std::thread::hardware_concurrency()) - 1);

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            body(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            // No further index is handed out after this; bodies that are already running still
            // finish.
            next = count;
        }
        return true;
    };

    std::vector<std::thread> workers;
    do {
        // Tried again before each of the caller's own indices, so cores freed meanwhile can join.
        // With 4 indices untouched, at most 3 workers start beside the caller.
        while (next + workers.size() + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                idleCores.release();
            });
        }
    } while (runNext());

    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
