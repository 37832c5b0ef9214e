// Work handed to the main loop from anywhere, another thread included, to be run once in the order added.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/event.h"

class MainLoopQueue {
public:
    void Add(Callback callback) {
        const std::lock_guard guard(lock);
        waiting.push_back(std::move(callback));
    }

    // What is added meanwhile waits for the next call.
    void RunPresent() {
        for (const Callback& callback : TakePresent()) Guarded("queued work", [&] { RunIfSet(callback); });
    }

private:
    std::vector<Callback> TakePresent() {
        const std::lock_guard guard(lock);
        return std::exchange(waiting, {});
    }

    std::mutex lock;
    std::vector<Callback> waiting;
};
