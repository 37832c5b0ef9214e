/*
 * Keeps at most one state current and advances its clip each frame. Play, a newly raised flag and
 * the `next` of a finished clip all lead to Enter, which starts the state at time 0 even if it was
 * already current. Disabling drops the current state but keeps the raised flags.
 */
#include "engine/tween/animator.h"

#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(Animator);

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw Error("the animator on {} has no state \"{}\"", Owner().Path(), state);
    Enter(*found);
}

void Animator::SetBool(std::string_view flag, bool value) {
    // Raising a raised flag again does not restart its state, and lowering one leaves the current
    // state running.
    if (GetBool(flag) == value) return;
    if (!value) {
        std::erase(raisedFlags, flag);
        return;
    }
    raisedFlags.emplace_back(flag);
    const auto found = std::ranges::find(states, flag, &State::when);
    if (found != states.end()) Enter(*found);
}

bool Animator::GetBool(std::string_view flag) const { return std::ranges::count(raisedFlags, flag) > 0; }

std::optional<Animator::Parameter> Animator::FindParameter(std::string_view name) const {
    for (const State& state : states) {
        if (state.name == name) return Parameter::Trigger;
        // A state without a `when` holds an empty one, which an empty name would match.
        if (!name.empty() && state.when == name) return Parameter::Flag;
    }
    return std::nullopt;
}

std::string_view Animator::CurrentState() const { return current ? current->name : std::string_view(); }

void Animator::Fields(FieldVisitor& field) {
    field("state", states);
    field("initial", initial);
    field("unscaled", unscaled);
}

void Animator::OnEnable() {
    // A state played while the object was hidden is already current here and wins over `initial`.
    if (!current && !initial.empty()) Play(initial);
}

void Animator::OnFrame() {
    if (!current) return;
    // The end is noticed on the frame after it was shown, and time left over is not carried into
    // `next`.
    if (!current->clip.IsOver()) {
        current->clip.Advance(Service<FrameClock>().DeltaTime(unscaled));
    } else if (!current->next.empty()) {
        Play(current->next);
    }
}

void Animator::Enter(State& state) {
    // Every state's clip takes its homes before any clip moves a target; one that looked later
    // would count its offsets from a shifted place.
    for (State& any : states) any.clip.FindHomes();
    current = &state;
    state.clip.Seek(0);
}

void Animator::State::Fields(FieldVisitor& field) {
    field("name", name);
    field("when", when);
    field("next", next);
    clip.Fields(field);
}
