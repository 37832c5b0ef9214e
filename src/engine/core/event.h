// A list of listeners. A subscription ends with its owner, and listeners may add, remove or replace listeners
// (themselves included) while the event is being raised; those added meanwhile wait for the next raise.
#pragma once

#include <functional>
#include <memory>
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
        for (const auto& listener : std::vector(listeners)) {
            if (listener->life.Alive()) Guarded("event listener", [&] { listener->function(args...); });
        }
    }

private:
    struct Listener {
        ListenerId id;
        const Tracked* owner;
        Lifetime life;
        Function function;
    };

    template <class Test>
    void Drop(Test test) {
        for (const auto& listener : listeners) {
            if (test(*listener)) listener->life = {};
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    int lastId = 0;
};
