// A list of listeners. A subscription ends with its owner, and listeners may add, remove or replace listeners
// (themselves included) while the event is being raised; those added meanwhile wait for the next raise.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

using Callback = std::function<void()>;

// Runs a callback that may be empty. It is taken by value, so it may overwrite the field it came from.
inline void RunIfSet(Callback callback) {
    if (callback) callback();
}

enum class ListenerId { None };

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    ListenerId Add(const Tracked* owner, Function function) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->life.Alive(); });
        const auto id = static_cast<ListenerId>(++lastId);
        listeners.push_back(std::make_shared<Listener>(Listener{id, owner, owner->Life(), std::move(function)}));
        return id;
    }
    template <class Owner, class Class>
    ListenerId Add(Owner* owner, void (Class::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Replaces every listener with this one.
    template <class Owner, class Handler>
    ListenerId Set(Owner* owner, Handler handler) {
        Clear();
        return Add(owner, std::move(handler));
    }

    void Remove(ListenerId id) {
        Drop([id](const Listener& listener) { return listener.id == id; });
    }
    void Remove(const Tracked* owner) {
        Drop([owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() {
        Drop([](const Listener&) { return true; });
    }

    // An exception ends only the listener that threw it.
    void Raise(Args... args) const {
        // Some are raised for every request of every player, and nobody listens in a match: this much is inlined.
        if (!listeners.empty()) RaiseToListeners(args...);
    }

private:
    static constexpr size_t kFewListeners = 4;

    [[gnu::noinline]] void RaiseToListeners(Args... args) const {
        // Over a copy, as listeners may change the list. Most events have a few, and some are raised in every step
        // for every player, so those few are copied without asking for memory.
        if (listeners.size() > kFewListeners) return RaiseTo(std::vector(listeners), args...);
        // Most have one, raised for every request of every player.
        if (listeners.size() == 1) {
            const std::shared_ptr<Listener> one = listeners.front();
            return RaiseTo(std::span(&one, 1), args...);
        }
        std::array<std::shared_ptr<Listener>, kFewListeners> few;
        std::ranges::copy(listeners, few.begin());
        RaiseTo(std::span(few).first(listeners.size()), args...);
    }

    struct Listener {
        ListenerId id;
        const Tracked* owner;
        Lifetime life;
        Function function;
    };

    static void RaiseTo(std::span<const std::shared_ptr<Listener>> copy, Args... args) {
        for (const auto& listener : copy) {
            if (listener->life.Alive()) Guarded("event listener", [&] { listener->function(args...); });
        }
    }

    template <class Test>
    void Drop(Test test) {
        for (const auto& listener : listeners) {
            if (test(*listener)) listener->life = {};
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    int lastId = 0;
};
