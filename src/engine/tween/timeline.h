// What a `Tween` handle stands for: a stretch of time that blends a value, plays the timelines placed on it, or
// merely calls back at its end. Callbacks may kill, pause or restart any timeline, this one included.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/curve.h"

class Timeline {
public:
    using Show = std::function<void(float weight)>;

    Timeline(const Tracked* owner, double duration) : owner(owner), duration(duration) {}

    void Append(std::shared_ptr<Timeline> step) { Place(std::move(step), duration); }
    void Join(std::shared_ptr<Timeline> step) { Place(std::move(step), lastStart); }
    void Wait(double seconds);

    void Advance(double seconds);
    void Restart();
    void Kill();

    bool IsActive() const { return !killed && !finished && owner; }
    const Tracked* Owner() const { return owner.Get(); }
    bool IsStep() const { return isStep; }
    bool RunsOn(const Tracked* target) const;

    std::function<Show()> begin;
    std::function<void()> onComplete;
    Curve ease;
    double delay = 0;
    int passes = 1;  // endless when negative
    bool yoyo = false;
    bool unscaled = false;
    bool paused = false;

private:
    struct Step {
        std::shared_ptr<Timeline> timeline;
        double start = 0;
        double end = 0;
    };

    void Place(std::shared_ptr<Timeline> step, double start);
    // Moves forward to `time`, counted from before the delay, running the callbacks on the way.
    void PlayTo(double time);
    // False when a callback has stopped or restarted the timeline.
    bool PlayPassTo(double time);
    // These only show the values of a moment.
    void Pose(double time);
    void PosePass(double time);
    void Rewind();
    bool IsBackward(int index) const { return yoyo && index % 2 == 1; }
    void ShowAt(double time);

    Ref<const Tracked> owner;
    double duration;  // of one pass
    double lastStart = 0;
    std::vector<Step> steps;
    Show show;

    double elapsed = 0;
    int pass = 0;
    int rewinds = 0;
    bool finished = false;
    bool killed = false;
    bool isStep = false;
};
