// Coroutines that read like the sequence they describe. An `Async<T>` does nothing until it is awaited by another
// one or started (`Component::StartRoutine`); then it runs at once up to its first wait.
// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

// What a coroutine or a promise ended with.
template <class T>
struct Outcome {
    void return_value(T result) { value = std::move(result); }
    T& Result() {
        if (error) std::rethrow_exception(error);
        return *value;
    }

    std::optional<T> value;
    std::exception_ptr error;
};

template <>
struct Outcome<void> {
    void return_void() {}
    void Result() {
        if (error) std::rethrow_exception(error);
    }

    std::exception_ptr error;
};

template <class T = void>
class [[nodiscard]] Async {
public:
    struct promise_type : Outcome<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Async(Async&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Async& operator=(Async other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Async() {
        if (handle) handle.destroy();
    }

    // Awaiting runs it nested and passes on its result or its exception.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            handle.promise().Result();
        } else {
            return std::move(handle.promise().Result());
        }
    }

private:
    friend class Scheduler;
    explicit Async(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = Async<void>;
