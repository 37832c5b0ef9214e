/*
 * Holds the registry of component classes and drives the life of a component. `Sync` compares what
 * should run with what does and calls the hooks for the difference; `Retire` closes that life for
 * good.
 */
#include "engine/scene/component.h"

#include <unordered_map>

#include "engine/scene/hook_lists.h"
#include "engine/scene/scenes.h"

namespace {

// Built on first use, because registrations run during static initialisation, in no fixed order
// between source files.
std::unordered_map<std::string_view, ComponentFactory>& Factories() {
    static std::unordered_map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

// On a duplicate name the first factory stays. The key is only a view, so the name must outlive
// the registry, as the macro's literal does.
bool ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second) Log::Error("two components are named {}", name);
    return true;
}

ComponentFactory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (owner) Sync();
}

void Component::Destroy() { Service<Scenes>().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Service<Scheduler>().Start(routineScope, std::move(routine));
}

RoutineHandle Component::After(Wait wait, Callback action) {
    return Service<Scheduler>().After(*this, std::move(wait), std::move(action));
}

void Component::Report(const std::exception& error) const {
    Log::Caught(fmt::format("{} on {}", ClassName(typeid(*this)), owner->Path()), error);
}

// Flags change before their hook is called, so a hook that leads back here does not run twice.
void Component::Sync() {
    if (retired) return;
    if (owner->ActiveInScene() && !std::exchange(created, true)) Call([this] { OnCreate(); });

    const bool shouldRun = enabled && owner->ActiveInScene();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running && !started) Service<HookLists>().QueueStart(*this);
    Call([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // Set first, so that a `SetEnabled` from the last hooks no longer has any effect on them.
    if (std::exchange(retired, true)) return;
    if (std::exchange(running, false)) Call([this] { OnDisable(); });
    if (created) Call([this] { OnDestroy(); });
}
