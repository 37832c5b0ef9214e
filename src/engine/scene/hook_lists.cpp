#include "engine/scene/hook_lists.h"

#include <algorithm>

#include "engine/render/presentation.h"
#include "engine/scene/component.h"

HookLists::Entry::Entry(Component& component, int order)
    : component(&component), life(component.Life()), order(order) {}

void HookLists::QueueStart(Component& component) { unstarted.emplace_back(component, component.Order()); }

void HookLists::RunStarts() {
    while (!unstarted.empty()) {
        std::vector<Entry> batch = std::exchange(unstarted, {});
        std::ranges::stable_sort(batch, {}, &Entry::order);
        for (const Entry& entry : batch) {
            Component* component = entry.Live();
            if (component && component->running && !component->started) Start(*component);
        }
    }
}

void HookLists::Start(Component& component) {
    component.started = true;
    const Entry entry(component, component.Order());
    if (!component.OnlyShows() || Service<Presentation>().IsSeen()) {
        for (std::vector<Entry>& list : lists) {
            list.insert(std::ranges::upper_bound(list, entry.order, {}, &Entry::order), entry);
        }
    }
    component.Call([&] { component.OnStart(); });
}

void HookLists::Run(Hook hook) {
    switch (hook) {
        case Step: return RunList<&Component::OnStep>(lists[Step]);
        case Frame: return RunList<&Component::OnFrame>(lists[Frame]);
        case LateFrame: return RunList<&Component::OnLateFrame>(lists[LateFrame]);
        case HookCount: break;
    }
}

// One walk for each hook, so that the call in it is a plain virtual call rather than through a member pointer.
template <void (Component::*kMethod)()>
void HookLists::RunList(std::vector<Entry>& list) {
    bool anyToDrop = false;
    // Components lie all over the heap: those a few places on are fetched while this one runs.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < list.size(); ++i) {
        // Fetching memory that has gone back to the heap is harmless: `Live` is asked before anything is followed.
        if (i + kAhead < list.size()) {
            const Component* ahead = list[i + kAhead].component;
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 48);  // NOLINT: its flags may start the next line
        }
        Entry& entry = list[i];
        Component* component = entry.Live();
        if (component && component->running) {
            component->Call([component] { (component->*kMethod)(); });
            if (std::exchange(component->ranEmptyHook, false)) component = nullptr;
        }
        if (!component) {
            entry.component = nullptr;
            anyToDrop = true;
        }
    }
    if (anyToDrop) std::erase_if(list, [](const Entry& entry) { return !entry.component; });
}
