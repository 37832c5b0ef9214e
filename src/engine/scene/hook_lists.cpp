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
    for (Entry& entry : lists[hook]) {
        Component* component = entry.component;
        if (component && component->running) {
            component->Call([&] { (component->*kMethods[hook])(); });
            if (std::exchange(component->ranEmptyHook, false)) entry.component = component = nullptr;
        }
        anyToDrop |= !component;
    }
    if (anyToDrop) std::erase_if(lists[hook], [](const Entry& entry) { return !entry.component; });
}
