// One run of the engine: its services and the order of a frame. Whoever owns it (the game's main loop, the driver,
// a test) provides the services that reach outside, calls `RunFrame` and draws if it wants to.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/system.h"

class Engine {
public:
    // Only one exists at a time.
    explicit Engine(uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() { return *instance; }
    static bool Exists() { return instance != nullptr; }

    void RunFrame(float seconds);

    // The app goes to the background or comes back.
    void SetPaused(bool paused);

    // Tells the components, once; the owner of the loop then stops calling `RunFrame`.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    // Makes `service` the one that `Service<Interface>()` answers. An earlier one is destroyed.
    template <class Interface, class Actual>
    Actual& Provide(std::unique_ptr<Actual> service) {
        static_assert(std::is_base_of_v<Interface, Actual>);
        Actual& actual = *service;
        Install(SlotOf<Interface>(), std::move(service));
        return actual;
    }

    // Null when the service was neither provided nor used yet.
    template <class T>
    T* Find() {
        const size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    // A service that was not provided is made on first use, by `T::MakeDefault()` or the default constructor.
    template <class T>
    T& Use() {
        if (T* service = Find<T>()) return *service;
        if constexpr (requires { T::MakeDefault(); }) {
            return Provide<T>(T::MakeDefault());
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    Random& SharedRandom() { return random; }

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = slotCount++;
        return slot;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& service);
    void Install(size_t slot, std::unique_ptr<System> service);
    void RunPhase(System::Phase phase);
    void RunPhaseFrom(System::Phase phase, void (System::*method)(), size_t first);
    void RunStep();

    static inline Engine* instance = nullptr;
    static inline size_t slotCount = 0;

    std::vector<std::unique_ptr<System>> systems;  // in order of creation
    std::vector<System*> slots;
    // For each phase, the services that may take part in it, in order of creation. A step would otherwise pass over
    // every service that skips it.
    struct PhaseList {
        std::vector<System*> systems;
        bool isStale = true;
    };
    std::array<PhaseList, System::kPhaseCount> phaseLists;
    int installs = 0;
    Random random;
    bool isPaused = false;
    bool hasQuit = false;
};

template <class T>
T& Service() {
    return Engine::Get().Use<T>();
}

// The seeded source of every roll that can change the run.
inline Random& SharedRandom() { return Engine::Get().SharedRandom(); }
