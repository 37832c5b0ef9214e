// What a routine can wait for: `co_await Seconds(0.5f);`. Waits for frames and real seconds go on at time scale 0.
#pragma once

#include <coroutine>
#include <functional>

class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, Step, Condition, Completion };

    Wait(Kind kind, double amount) : kind(kind), amount(amount) {}
    Wait(Kind kind, std::function<bool()> isOver) : kind(kind), isOver(std::move(isOver)) {}

    bool await_ready() const { return isOver && isOver(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    friend class Scheduler;

    Kind kind;
    double amount = 0;
    std::function<bool()> isOver;
};

inline Wait Frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }

// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// Until the end of the next physics step.
inline Wait NextStep() { return {Wait::Kind::Step, 0.0}; }

// Tested at once and then once a frame. Capture by reference: the routine's locals outlive the wait.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, std::move(condition)}; }
