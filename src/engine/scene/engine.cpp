/*
 * Runs one engine: a frame advances the clock, then goes through start hooks, input, the fixed
 * steps that are due, frame hooks, routines, animation and late hooks, and destroys what is doomed
 * before the closing phase. `systems` owns the services and sets the order of calls and teardown,
 * while `slots` finds one by type; `Install` keeps the two in agreement. Installing also marks the
 * cached phase lists stale, and a phase under way then continues by index.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <bit>

#include "engine/async/scheduler.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scenes.h"

Engine::Engine(uint64_t seed) : random(seed) {
    if (instance) throw Error("an engine is already running");
    // Set before the services are made, so that their constructors can already reach the engine.
    instance = this;
    // Made first, so that they outlive every other service.
    Use<FrameClock>();
    Use<Scheduler>();
    Use<HookLists>();
    Use<Scenes>();
}

Engine::~Engine() {
    // Objects go while the services still stand, so that their last hooks can use them.
    Use<Scenes>().DestroyEverything();
    while (!systems.empty()) {
        // The newest goes first. It leaves both tables before its destructor runs at the end of
        // the turn, so nothing finds it half destroyed.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
        std::ranges::replace(slots, last.get(), nullptr);
    }
    instance = nullptr;
}

void Engine::RunFrame(float seconds) {
    // As on a phone, nothing runs in the background: a match would be lost unseen.
    if (isPaused) return;

    FrameClock& clock = Use<FrameClock>();
    HookLists& hooks = Use<HookLists>();
    Scenes& scenes = Use<Scenes>();

    // Comes first, since it decides how many steps are due: on a new clock at normal speed, a
    // frame of 0.05 seconds brings two steps of 0.02, and the rest counts towards the next frame.
    clock.BeginFrame(seconds);
    scenes.ApplyRequests();
    hooks.RunStarts();
    RunPhase(System::Input);
    hooks.RunStarts();
    while (clock.NextStep()) RunStep();
    hooks.Run(HookLists::Frame);
    Use<Scheduler>().ResumeInFrame();
    RunPhase(System::Animate);
    // What was added during this frame sets itself up before it is first drawn.
    hooks.RunStarts();
    hooks.Run(HookLists::LateFrame);
    // After the late hooks, so a component destroyed during the frame still exists for the rest of
    // its hooks.
    scenes.DestroyDoomed();
    RunPhase(System::FrameEnd);
}

void Engine::RunStep() {
    Scenes& scenes = Use<Scenes>();
    scenes.BeginStep();
    Use<HookLists>().Run(HookLists::Step);
    RunPhase(System::Simulate);
    Use<Scheduler>().ResumeAfterStep();
    scenes.EndStep();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    for (const Ref<Component>& component : Use<Scenes>().FindAll<Component>()) {
        component->Call([&] { component->OnAppPause(paused); });
    }
    // By index, because a handler may use a service for the first time and so grow the list.
    for (size_t i = 0; i < systems.size(); ++i) Guarded("engine service", [&] { systems[i]->OnAppPause(paused); });
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true)) return;
    for (const Ref<Component>& component : Use<Scenes>().FindAll<Component>()) {
        component->Call([&] { component->OnAppQuit(); });
    }
}

void Engine::ThrowMissing(const std::type_info& service) { throw Error("no {} was provided", ClassName(service)); }

// The new service takes over the slot before the old one is destroyed, and goes to the end of the
// order whatever place the old one had. For an empty slot `replaced` is null and nothing is
// erased.
void Engine::Install(size_t slot, std::unique_ptr<System> service) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    const System* replaced = std::exchange(slots[slot], service.get());
    std::erase_if(systems, [replaced](const auto& system) { return system.get() == replaced; });
    systems.push_back(std::move(service));
    ++installs;
    for (PhaseList& list : phaseLists) list.isStale = true;
}

void Engine::RunPhase(System::Phase phase) {
    static constexpr auto kMethod = [](System::Phase phase) {
        switch (phase) {
            case System::Input: return &System::OnInput;
            case System::Simulate: return &System::OnSimulate;
            case System::Animate: return &System::OnAnimate;
            case System::FrameEnd: return &System::OnFrameEnd;
        }
        return &System::OnInput;
    };
    const auto method = kMethod(phase);
    // Phases are single bits, so the number of trailing zeros is the index: a phase of value 4
    // uses list 2.
    PhaseList& list = phaseLists[std::countr_zero(static_cast<unsigned>(phase))];
    if (list.isStale) {
        list.systems.clear();
        for (const auto& system : systems) {
            if (!(system->skippedPhases & phase)) list.systems.push_back(system.get());
        }
        list.isStale = false;
    }
    const int installsBefore = installs;
    for (System* system : list.systems) {
        Guarded("engine service", [&] { (system->*method)(); });
        // An install may have destroyed a service that this list still points to, so the list is
        // not followed any further.
        if (installs != installsBefore) {
            // A service used for the first time takes part at once, so the rest of the phase goes by index.
            const auto at = std::ranges::find(systems, system, &std::unique_ptr<System>::get);
            return RunPhaseFrom(phase, method, at == systems.end() ? systems.size() : at - systems.begin() + 1);
        }
        // A service may come to skip this phase during its call; the list is then rebuilt without
        // it next time.
        if (system->skippedPhases & phase) list.isStale = true;
    }
}

void Engine::RunPhaseFrom(System::Phase phase, void (System::*method)(), size_t first) {
    // By index: a phase may use a service for the first time.
    for (size_t i = first; i < systems.size(); ++i) {
        System& system = *systems[i];
        if (system.skippedPhases & phase) continue;
        Guarded("engine service", [&] { (system.*method)(); });
    }
}
