// The components that are called every step and every frame, by declared order and then by age.
// A component that does not override a hook drops out of that list after the first call.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/system.h"

class Component;

class HookLists final : public System {
public:
    enum Hook { Step, Frame, LateFrame, HookCount };

    // The component gets its `OnStart` at the next `RunStarts`, if it is still running then.
    void QueueStart(Component& component);
    void RunStarts();
    void Run(Hook hook);

private:
    struct Entry {
        Ref<Component> component;
        int order;
    };

    void Start(Component& component);

    std::vector<Entry> unstarted;
    std::array<std::vector<Entry>, HookCount> lists;
};
