/*
 * Keeps the started routines in a list and resumes each one when its wait falls due. Awaiting a
 * Wait ends in Suspend, which notes the wait on `current`, so it works only inside a routine that
 * Resume is running. Ending or stopping a routine merely empties its owner; the entry is skipped
 * from then on, and Sweep drops it from the list.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"

struct RunningRoutine {
    bool Alive() const { return owner.Alive(); }

    Routine root;
    Lifetime owner;  // emptied when the routine ends or is stopped
    // The innermost coroutine that is waiting, which may be nested several awaits below `root`;
    // resuming the root instead would skip the nested ones.
    std::coroutine_handle<> resumeAt;
    Wait wait = NextFrame();
    int waitFrame = 0;
    double waitStart = 0;
};

namespace {

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

Routine Delay(Wait wait) { co_await wait; }

void FutureState::ReportUnseen(const std::exception_ptr& error) {
    Guarded("task", [&] { std::rethrow_exception(error); });
}

void Wait::await_suspend(std::coroutine_handle<> routine) { Service<Scheduler>().Suspend(routine, *this); }

bool RoutineHandle::Running() const {
    const auto running = routine.lock();
    return running && running->Alive();
}

// Leaves the coroutine's frame alone, because the routine may be the very one that is running now.
void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->owner = {};
}

Wait RoutineHandle::Ended() const {
    return {Wait::Kind::Completion, [handle = *this] { return !handle.Running(); }};
}

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine) {
    // Read before the routine is moved from, which leaves its handle null.
    const std::coroutine_handle<> entry = routine.handle;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner.Life(), entry});
    if (!running->Alive()) return {};
    // Listed before it first runs, so it stands ahead of the routines it starts itself.
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

RoutineHandle Scheduler::After(const Tracked& owner, Wait wait, std::function<void()> action) {
    return Start(owner, CallAfter(std::move(wait), std::move(action)));
}

void Scheduler::ResumeAfterStep() {
    ResumeDue([](Wait::Kind kind) { return kind == Wait::Kind::Step; });
}

void Scheduler::ResumeInFrame() {
    bool anyResumed = ResumeDue([](Wait::Kind kind) { return kind != Wait::Kind::Step; });
    // Whoever waits for what just ended goes on in this frame, whichever was started first.
    while (anyResumed) anyResumed = ResumeDue([](Wait::Kind kind) { return kind == Wait::Kind::Completion; });
}

void Scheduler::Sweep() {
    const auto isAlive = [](const auto& routine) { return routine->Alive(); };
    if (std::ranges::all_of(routines, isAlive)) return;
    // Freed only after the list is whole again: a routine's locals may start others as they are destroyed.
    const std::vector all = routines;
    std::erase_if(routines, std::not_fn(isAlive));
}

void Scheduler::Suspend(std::coroutine_handle<> at, Wait wait) {
    const FrameClock& clock = Service<FrameClock>();
    current->resumeAt = at;
    current->waitFrame = clock.FrameCount();
    // Must be the same clock that IsDue compares with for this kind of wait.
    current->waitStart = wait.kind == Wait::Kind::RealSeconds ? clock.UnscaledTime() : clock.Time();
    current->wait = std::move(wait);
}

void Scheduler::Resume(RunningRoutine& routine) {
    // A running routine may start another, which nests a second Resume. Putting the outer one back
    // afterwards makes its next wait land on itself and not on the routine it started.
    RunningRoutine* const outer = std::exchange(current, &routine);
    routine.resumeAt.resume();
    current = outer;
    if (!routine.root.handle.done()) return;
    routine.owner = {};
    // Fetching the result rethrows whatever exception ended the routine, so that it gets reported
    // here.
    Guarded("routine", [&] { routine.root.await_resume(); });
}

bool Scheduler::IsDue(const RunningRoutine& routine) const {
    // Frame times are floats, so sixty sixtieths may fall a hair short of a second.
    constexpr double kTolerance = 1e-6;
    const FrameClock& clock = Service<FrameClock>();
    const Wait& wait = routine.wait;
    const int frames = clock.FrameCount() - routine.waitFrame;
    const double end = routine.waitStart + wait.amount - kTolerance;
    switch (wait.kind) {
        case Wait::Kind::Frames: return frames >= wait.amount;
        // Without the frame test, Seconds(0) would be over in the frame it began. A wait of 0.5
        // begun at 2.0 is due from 2.499999.
        case Wait::Kind::Seconds: return frames > 0 && clock.Time() >= end;
        case Wait::Kind::RealSeconds: return frames > 0 && clock.UnscaledTime() >= end;
        case Wait::Kind::Step: return true;
        case Wait::Kind::Condition:
        case Wait::Kind::Completion: return wait.isOver();
    }
    return false;
}

bool Scheduler::ResumeDue(bool (*takesPart)(Wait::Kind)) {
    bool anyResumed = false;
    // The count is taken beforehand, so routines started during this pass are left for a later
    // one. They may make the list reallocate, hence the index in place of an iterator; the
    // routines themselves stay where they are.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.Alive() || !takesPart(routine.wait.kind)) continue;
        try {
            if (!IsDue(routine)) continue;
        } catch (const std::exception& error) {
            routine.owner = {};
            Log::Caught("routine's wait", error);
            continue;
        }
        Resume(routine);
        anyResumed = true;
    }
    return anyResumed;
}
