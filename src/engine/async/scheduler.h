// Runs routines and tasks on the main loop. Each belongs to an owner and is never resumed after the owner is gone.
// An exception ends only its own routine and is logged as an error.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/future.h"
#include "engine/core/ref.h"
#include "engine/scene/system.h"

struct RunningRoutine;

// Stops or watches a started routine; dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;

    // A routine that stops itself runs on to its next wait and ends there.
    void Stop();

    // `co_await handle.Ended()` waits until it has finished or was stopped.
    Wait Ended() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> routine;
};

class Scheduler final : public System {
public:
    RoutineHandle Start(const Tracked& owner, Routine routine);

    // The future carries the result or the exception. It is never settled when the owner goes first.
    template <class T>
    Future<T> StartTask(const Tracked& owner, Async<T> task) {
        const Promise<T> promise;
        Start(owner, Fulfil(promise, std::move(task)));
        return promise.GetFuture();
    }

    // Calls `action` when `wait` is over.
    RoutineHandle After(const Tracked& owner, Wait wait, std::function<void()> action);

    void ResumeAfterStep();
    void ResumeInFrame();

    // Frees the routines that have ended or lost their owner.
    void Sweep();

private:
    friend class Wait;

    void Suspend(std::coroutine_handle<> at, Wait wait);
    void Resume(RunningRoutine& routine);
    bool IsDue(const RunningRoutine& routine) const;
    bool ResumeDue(bool (*takesPart)(Wait::Kind));

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

// A task that only waits, for racing against another: `FirstOf(answer, StartTask(Delay(Seconds(5))))`.
Routine Delay(Wait wait);
