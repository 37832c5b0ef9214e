/*
 * Turns the calls of game code into changes to a `Timeline`. `Blend` makes the timeline and leaves
 * it with the `TweenPlayer`, while the handle keeps only a weak pointer. The chained setters go
 * through `With`, which skips a timeline that is gone or no longer active and returns the handle
 * either way, so a chain needs no checks.
 */
#include "engine/tween/tween.h"

#include "engine/scene/engine.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_player.h"

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the timeline alive until `change` returns, even if it is dropped
    // elsewhere meanwhile.
    if (const auto target = timeline.lock(); target && target->IsActive()) change(*target);
    return *this;
}

Tween Tween::Blend(Owner owner, float seconds, std::function<Show()> begin) {
    const auto timeline = std::make_shared<Timeline>(owner, std::max(seconds, 0.0f));
    timeline->begin = std::move(begin);
    Service<TweenPlayer>().Add(timeline);
    return Tween(timeline);
}

// Starts with no length of its own; each step or wait placed on it extends it.
Tween Tween::Sequence(Owner owner) { return Blend(owner, 0, nullptr); }

Tween Tween::After(Owner owner, float seconds, Callback action) {
    return Blend(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Number(Owner owner, float from, float to, float seconds, std::function<void(float)> show) {
    return Blend(owner, seconds, [=] { return [=](float weight) { show(Mix(from, to, weight)); }; });
}

Tween Tween::Count(Owner owner, int from, int to, float seconds, std::function<void(int)> show) {
    // In doubles: a float cannot tell large scores apart.
    const double span = static_cast<double>(to) - from;
    // The weight itself is what gets blended, and the whole number is worked out from it: 10 to 20
    // at a weight of 0.26 gives 12.6, shown as 13. The span in doubles also cannot overflow as an
    // int difference could.
    return Number(owner, 0, 1, seconds,
                  [=](float weight) { show(static_cast<int>(std::round(from + span * weight))); });
}

void Tween::KillAll() { Service<TweenPlayer>().KillAll(); }

bool Tween::IsRunningOn(Owner owner) { return Service<TweenPlayer>().IsRunningOn(owner); }

Tween Tween::Append(const Tween& step) const {
    return With([&](Timeline& self) {
        // A step that has ended or was killed is left out, and the sequence stays as it was.
        if (step.IsActive()) self.Append(step.timeline.lock());
    });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](Timeline& self) {
        if (step.IsActive()) self.Join(step.timeline.lock());
    });
}

Tween Tween::Wait(float seconds) const {
    return With([&](Timeline& self) { self.Wait(seconds); });
}

Tween Tween::Call(Callback action) const {
    // The action becomes the `onComplete` of a step without length, which belongs to the
    // sequence's owner and so goes when that does.
    return With([&](Timeline& self) { Append(After(self.Owner(), 0, std::move(action))); });
}

Tween Tween::JoinCall(Callback action) const {
    return With([&](Timeline& self) { Join(After(self.Owner(), 0, std::move(action))); });
}

Tween Tween::Ease(Curve curve) const {
    return With([&](Timeline& self) { self.ease = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](Timeline& self) { self.delay = seconds; });
}

Tween Tween::Loop(int passes) const {
    // `PlayTo` stops when its count of finished passes equals this number. The count is at least 1
    // by then, so a 0 would never match.
    return With([&](Timeline& self) { self.passes = passes == 0 ? 1 : passes; });
}

Tween Tween::Yoyo(int passes) const {
    return Loop(passes).With([](Timeline& self) { self.yoyo = true; });
}

Tween Tween::Unscaled() const {
    return With([](Timeline& self) { self.unscaled = true; });
}

Tween Tween::OnComplete(Callback action) const {
    return With([&](Timeline& self) { self.onComplete = std::move(action); });
}

void Tween::Pause() const {
    With([](Timeline& self) { self.paused = true; });
}

void Tween::Resume() const {
    // A paused timeline still counts as active, so `With` reaches it.
    With([](Timeline& self) { self.paused = false; });
}

void Tween::Restart() const {
    With([](Timeline& self) { self.Restart(); });
}

void Tween::Kill() const {
    // Does not go through `With`, which would skip a step that has finished. Such a step would
    // play again on the next pass of a looping sequence.
    if (const auto target = timeline.lock()) target->Kill();
}

bool Tween::IsActive() const {
    const auto target = timeline.lock();
    return target && target->IsActive();
}
