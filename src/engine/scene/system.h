// The base of the engine's services: whatever exists once per run, from the clock to the physics world.
// A service is reached through `Service<T>()` and takes part in the frame by overriding the phases it needs.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"

class System : public Tracked {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

private:
    friend class Engine;

    enum Phase : uint8_t { Input = 1, Simulate = 2, Animate = 4, FrameEnd = 8 };
    static constexpr int kPhaseCount = 4;

    // Reaching one of these marks the phase as one that this service skips; most services have no part in most
    // phases, and a step would otherwise call them all.
    // First in the frame: input, and answers from outside.
    virtual void OnInput() { skippedPhases |= Input; }
    // In each physics step, after the components' `OnStep`.
    virtual void OnSimulate() { skippedPhases |= Simulate; }
    // After the frame's hooks and routines: tweens.
    virtual void OnAnimate() { skippedPhases |= Animate; }
    // After the late hooks and the frame's destruction, just before drawing.
    virtual void OnFrameEnd() { skippedPhases |= FrameEnd; }
    // The app goes to the background or comes back; the components have been told already.
    virtual void OnAppPause(bool /*paused*/) {}

    uint8_t skippedPhases = 0;
};
