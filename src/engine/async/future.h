// A result that arrives later. Whoever has the `Promise` settles it once; any number of routines may await its
// `Future`, and go on in the same frame's routine phase or the next one's. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/async.h"
#include "engine/async/wait.h"

struct FutureState {
    // A failure that nobody awaited is logged as an error.
    static void ReportUnseen(const std::exception_ptr& error);

    bool done = false;
    bool seen = false;
};

template <class T = void>
class Future {
public:
    bool Done() const { return state->done; }

    // The result of a future that is done; throws what it failed with.
    T Get() const {
        state->seen = true;
        return state->outcome.Result();
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> routine) const {
        Wait(Wait::Kind::Completion, [shared = state] { return shared->done; }).await_suspend(routine);
    }
    T await_resume() const { return Get(); }

private:
    template <class>
    friend class Promise;

    struct State : FutureState {
        ~State() {
            if (outcome.error && !seen) ReportUnseen(outcome.error);
        }
        Outcome<T> outcome;
    };

    Future() = default;

    std::shared_ptr<State> state = std::make_shared<State>();
};

// Copies share the one result. Settling it a second time does nothing.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return future; }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (std::exchange(future.state->done, true)) return;
        if constexpr (!std::is_void_v<T>) future.state->outcome.value.emplace(std::forward<Value>(value)...);
    }

    void Reject(std::exception_ptr error) const {
        if (!std::exchange(future.state->done, true)) future.state->outcome.error = std::move(error);
    }

private:
    Future<T> future;
};

// Runs `work` and settles `promise` with its outcome.
template <class T>
Routine Fulfil(Promise<T> promise, Async<T> work) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            promise.Resolve();
        } else {
            promise.Resolve(co_await work);
        }
    } catch (...) {
        promise.Reject(std::current_exception());
    }
}

// Waits until one of the futures is done, failed or not, and gives its position. The others go on.
template <class... T>
Async<int> FirstOf(Future<T>... futures) {
    Wait anyDone(Wait::Kind::Completion, [&] { return (futures.Done() || ...); });
    co_await anyDone;
    int index = 0;
    (void)((futures.Done() || (++index, false)) || ...);
    co_return index;
}
