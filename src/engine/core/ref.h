// Weak references. Whatever outlives a frame holds a `Ref<T>`, which reads as empty once its target is gone.
// Main thread only: the counts are not atomic.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

// Tells whether something still exists without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime() {
        if (state) Release();
    }

    bool Alive() const { return state && state->alive; }

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

// The base of everything that can be weakly referenced or own routines, tweens and subscriptions.
// A copy is a new thing: references stay with the original.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Renew(); }

    const Lifetime& Life() const;

    // Ends every lifetime handed out so far; later ones are alive again.
    void Renew();

protected:
    // Counts as gone from now on, although the memory is still there.
    void Expire();

private:
    mutable Lifetime life;
};

[[noreturn]] void ThrowEmptyRef();

// Converts to a plain pointer, null when empty. Following an empty reference throws, which ends only the running
// hook or routine. `T` may be incomplete until a reference is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!target || !life.Alive()) ThrowEmptyRef();
        return *target;
    }

    // Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* target = nullptr;
    Lifetime life;
};
