/*
 * Checks when coroutines, delayed calls and event listeners run and when they stop, all tied to
 * the life of one owner component. The tests advance time by frames or seconds and then compare
 * counters or recorded values.
 */
#include <gmock/gmock.h>

#include "engine/scene/frame_clock.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
protected:
    Routine CountEvery(Wait wait, int* count) {
        // The count rises after a wait has ended, so it holds completed waits. The loop has no end
        // of its own; only a stop or the owner's end finishes it.
        for (;; ++*count) co_await wait;
    }
    Async<int> Answer(float seconds, int value) {
        co_await Seconds(seconds);
        if (value < 0) throw Error("no answer");
        co_return value;
    }

    Ref<Component> owner = Object::Create("owner")->Add<Component>();
};

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
    int frames = 0, scaled = 0, real = 0, steps = 0;
    owner->StartRoutine(CountEvery(NextFrame(), &frames));
    owner->StartRoutine(CountEvery(Seconds(0.5f), &scaled));
    owner->StartRoutine(CountEvery(RealSeconds(0.5f), &real));
    owner->StartRoutine(CountEvery(NextStep(), &steps));
    RunSeconds(1);
    Service<FrameClock>().SetTimeScale(0);
    RunSeconds(1);
    // Two seconds give 120 frames and four real half-seconds. Scaled time passes only in the first
    // second, which leaves 2 half-seconds and 50 steps.
    EXPECT_THAT((std::array{frames, scaled, real, steps}), ElementsAre(120, 2, 4, 50));
}

TEST_F(RoutineTest, NothingRunsAfterItsOwnerDied) {
    int routine = 0, task = 0, calls = 0;
    Event<> event;
    owner->StartRoutine(CountEvery(NextFrame(), &routine));
    owner->StartTask(CountEvery(NextFrame(), &task));
    owner->After(Seconds(0.1f), [&] { ++calls; });
    event.Add(owner, [&] { ++calls; });

    RunFrames(1);
    owner->Owner().SetActive(false);
    RunFrames(1);
    owner->Owner().Destroy();
    RunSeconds(1);
    event.Raise();
    // Deactivating the owner ends the routine after one frame but not the task, which also counts
    // the second frame and the one in which the owner is destroyed.
    EXPECT_THAT((std::array{routine, task, calls}), ElementsAre(1, 3, 0));
}

TEST_F(RoutineTest, ResultsAndErrorsReachWhoeverAwaitsThem) {
    std::vector<std::string> seen;
    // The lambda captures nothing and takes all as parameters: a coroutine copies its parameters
    // into its frame, but captures stay in the lambda object.
    const auto race = [](Future<int> slow, Future<int> failing, std::vector<std::string>* seen) -> Routine {
        // FirstOf gives the position of the future that finished first, here 1, and does not throw
        // its error; that happens on awaiting the future itself.
        seen->push_back(std::to_string(co_await FirstOf(slow, failing)));
        try {
            co_await failing;
        } catch (const Error& error) {
            seen->push_back(error.what());
        }
        seen->push_back(std::to_string(co_await slow));
        throw Error("unhandled");
    };
    owner->StartRoutine(race(owner->StartTask(Answer(1, 7)), owner->StartTask(Answer(0.5f, -1)), &seen));
    RunSeconds(0.5f);
    EXPECT_THAT(seen, ElementsAre("1", "no answer"));
    RunSeconds(0.5f);
    EXPECT_EQ(seen.back(), "7");
    EXPECT_THAT(TakeErrors(), ElementsAre("routine: unhandled"));
}

TEST_F(RoutineTest, AStoppedRoutineIsNeverResumed) {
    int count = 0;
    RoutineHandle handle = owner->StartRoutine(CountEvery(NextFrame(), &count));
    owner->After(Frames(2), [&] { handle.Stop(); });
    RunFrames(5);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.Running());
}

// With a few listeners, and with more than the few that are copied on the stack.
TEST_F(RoutineTest, ListenersMayChangeTheEventWhileItIsRaised) {
    for (const int removed : {1, 9}) {
        Event<int> event;
        std::vector<int> seen;
        event.Add(owner, [&](int value) {
            // Set drops this listener while it is running, yet it must finish and record 1. The
            // new listener waits for the next raise and records -2.
            event.Set(owner.Get(), [&](int later) { seen.push_back(-later); });
            seen.push_back(value);
        });
        for (int i = 0; i < removed; ++i) event.Add(owner, [&](int) { ADD_FAILURE() << "removed before its turn"; });
        event.Raise(1);
        event.Raise(2);
        EXPECT_THAT(seen, ElementsAre(1, -2)) << removed << " removed";
    }
}

}  // namespace
