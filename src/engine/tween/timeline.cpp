/*
 * Moves a timeline through its passes in two ways. `PlayTo` goes forward, begins a blend when its
 * turn comes, runs callbacks and hands the steps their share of the time. `Pose` and `PosePass`
 * only show the values of a moment, which serves backward passes and `Restart`. Both ways end in
 * `ShowAt`. A callback may change the timeline in mid-play, so its state is checked again after
 * each step.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

constexpr double kTheEnd = std::numeric_limits<double>::infinity();

}  // namespace

void Timeline::Place(std::shared_ptr<Timeline> step, double start) {
    if (step->passes < 0) throw Error("an endless tween cannot be a step; loop the sequence instead");
    step->isStep = true;
    // Delay, duration and passes are read here once, so later changes to them do not move the end.
    // A step placed at 3 with a delay of 0.5 and two passes of 1 second ends at 5.5.
    const double end = start + step->delay + step->duration * step->passes;
    steps.push_back({std::move(step), start, end});
    lastStart = start;
    duration = std::max(duration, end);
}

void Timeline::Wait(double seconds) {
    // Set before the duration grows, so a step joined after a wait starts with the wait, not after
    // it.
    lastStart = duration;
    duration += std::max(seconds, 0.0);
}

void Timeline::Advance(double seconds) {
    if (paused) return;
    elapsed += seconds;
    PlayTo(elapsed);
}

void Timeline::Restart() {
    PosePass(0);
    Rewind();
    paused = false;
}

void Timeline::Kill() {
    killed = true;
    for (const Step& step : steps) step.timeline->Kill();
}

bool Timeline::RunsOn(const Tracked* target) const {
    if (!IsActive()) return false;
    return owner.Get() == target ||
           std::ranges::any_of(steps, [target](const Step& step) { return step.timeline->RunsOn(target); });
}

void Timeline::PlayTo(double time) {
    if (!IsActive() || time < delay) return;
    time -= delay;

    // One long frame may finish several passes. With a duration of 1 and a time of 2.5, passes 0
    // and 1 are played to their end, then pass 2 to 0.5.
    while (time >= duration * (pass + 1)) {
        if (!PlayPassTo(kTheEnd)) return;
        if (++pass == passes) {
            finished = true;
            if (onComplete) Guarded("tween callback", onComplete);
            return;
        }
        for (const Step& step : steps) step.timeline->Rewind();
        // An endless loop that takes no time plays one pass a frame.
        if (duration <= 0 && passes < 0) return;
    }
    PlayPassTo(time - duration * pass);
}

bool Timeline::PlayPassTo(double time) {
    if (IsBackward(pass)) {
        PosePass(std::max(duration - time, 0.0));
        return true;
    }
    if (begin && !show) show = begin();
    // `IsActive` alone would miss a restart from a callback, since the timeline is active again by
    // then.
    const int rewindsBefore = rewinds;
    const auto undisturbed = [&] { return IsActive() && !paused && rewinds == rewindsBefore; };

    ShowAt(time);
    // By index, since a callback may add steps.
    for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && undisturbed(); ++i) {
        steps[i].timeline->PlayTo(time >= steps[i].end ? kTheEnd : time - steps[i].start);
    }
    return undisturbed();
}

void Timeline::Pose(double time) {
    time = std::max(time - delay, 0.0);
    // Past the end this stays on the last pass: at a time of 5, two passes of 1 second give index
    // 1 and a full pass within it, which with `yoyo` means the start values.
    const int index = duration > 0 ? static_cast<int>(std::min(time / duration, passes - 1.0)) : 0;
    const double within = std::min(time - duration * index, duration);
    PosePass(IsBackward(index) ? duration - within : within);
}

// Where steps share a value, the one under way must have the last word: those still to come are undone first,
// latest first, and the others shown in order.
void Timeline::PosePass(double time) {
    if (killed || !owner) return;
    ShowAt(time);
    for (auto step = steps.rbegin(); step != steps.rend() && step->start >= time; ++step) step->timeline->Pose(0);
    for (const Step& step : steps) {
        if (step.start < time) step.timeline->Pose(time - step.start);
    }
}

void Timeline::Rewind() {
    elapsed = 0;
    // `show` is kept, so `begin` does not run again and a replay starts from the values first
    // read.
    pass = 0;
    finished = false;
    ++rewinds;
    for (const Step& step : steps) step.timeline->Rewind();
}

void Timeline::ShowAt(double time) {
    if (!show) return;
    static const Curve kDefaultEase = Curve::EaseOut();
    // A duration of zero lands on 1 without being divided by, and so does `kTheEnd`.
    const float progress = time < duration ? static_cast<float>(time / duration) : 1;
    show((ease.Empty() ? kDefaultEase : ease).Evaluate(progress));
}
