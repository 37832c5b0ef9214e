// The base of the engine's services: whatever exists once per run, from the clock to the physics world.
// A service is reached through `Service<T>()` and takes part in the frame by overriding the phases it needs.
#pragma once

#include "engine/core/ref.h"

class System : public Tracked {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

private:
    friend class Engine;

    // First in the frame: input, and answers from outside.
    virtual void OnInput() {}
    // In each physics step, after the components' `OnStep`.
    virtual void OnSimulate() {}
    // After the frame's hooks and routines: tweens.
    virtual void OnAnimate() {}
    // After the late hooks and the frame's destruction, just before drawing.
    virtual void OnFrameEnd() {}
    // The app goes to the background or comes back; the components have been told already.
    virtual void OnAppPause(bool /*paused*/) {}
};
