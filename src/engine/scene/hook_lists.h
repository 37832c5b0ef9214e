// The components that are called every step and every frame, by declared order and then by age.
// A component that does not override a hook drops out of that list after the first call.
#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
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
        Entry(Component& component, int order);

        Component* Live() const { return life.Alive() ? component : nullptr; }

        // Followed only while `life` holds; a walk fetches it from memory ahead of that.
        Component* component;
        Lifetime life;
        int order;
    };

    void Start(Component& component);
    template <void (Component::*kMethod)()>
    static void RunList(std::vector<Entry>& list);

    std::vector<Entry> unstarted;
    std::array<std::vector<Entry>, HookCount> lists;
};
