#include "engine/scene/hook_lists.h"

#include <algorithm>

#include "engine/render/presentation.h"
#include "engine/scene/component.h"

void HookLists::QueueStart(Component& component) { unstarted.push_back({&component, component.Order()}); }

void HookLists::RunStarts() {
    while (!unstarted.empty()) {
        std::vector<Entry> batch = std::exchange(unstarted, {});
        std::ranges::stable_sort(batch, {}, &Entry::order);
        for (const Entry& entry : batch) {
            Component* component = entry.component;
            if (component && component->running && !component->started) Start(*component);
        }
    }
}

void HookLists::Start(Component& component) {
    component.started = true;
    const Entry entry{&component, component.Order()};
    if (!component.OnlyShows() || Service<Presentation>().IsSeen()) {
        for (std::vector<Entry>& list : lists) {
            list.insert(std::ranges::upper_bound(list, entry.order, {}, &Entry::order), entry);
        }
    }
    component.Call([&] { component.OnStart(); });
}

void HookLists::Run(Hook hook) {
    static constexpr std::array kMethods{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    bool anyToDrop = false;
    std::vector<Entry>& list = lists[hook];
    // Components lie all over the heap: those a few places on are fetched while this one runs.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < list.size(); ++i) {
        // `Get`, not a copy of the reference: a copy would count a holder in and out for every entry.
        if (const Component* ahead = i + kAhead < list.size() ? list[i + kAhead].component.Get() : nullptr) {
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 48);  // NOLINT: its flags may start the next line
        }
        Entry& entry = list[i];
        Component* component = entry.component;
        if (component && component->running) {
            component->Call([&] { (component->*kMethods[hook])(); });
            if (std::exchange(component->ranEmptyHook, false)) entry.component = component = nullptr;
        }
        anyToDrop |= !component;
    }
    if (anyToDrop) std::erase_if(list, [](const Entry& entry) { return !entry.component; });
}
