/*
 * Sets the game's speed by named mode or by number; both end in SetCustomTimeScale, which writes
 * to the frame clock. The mode is kept apart from the scale, so the two can differ: slow motion
 * changes the clock and leaves the mode as it was.
 */
#include "app/time.h"

#include "app/scenes/loading_scene.h"
#include "engine/async/scheduler.h"

namespace {

constexpr float kSlowScale = 0.1f;
constexpr float kSpikeScale = 0.125f;

struct TimeModes final : System {
    eTimeScaleType scaleType = eTimeScaleType::Max;
};

// Whatever was applied meanwhile: a pause menu that opened during the slow motion stops the clock again itself.
Routine EndSlowAfter(float seconds, float scale) {
    // Real time, because a wait on the clock that was just slowed would stretch with it: one
    // second at scale 0.1 would last ten.
    co_await RealSeconds(seconds);
    Time::SetCustomTimeScale(scale);
}

}  // namespace

eTimeScaleType Time::ScaleType() { return Service<TimeModes>().scaleType; }

float Time::SetTimeScale(eTimeScaleType type) {
    Service<TimeModes>().scaleType = type;
    switch (type) {
        case eTimeScaleType::Default: SetTimeScale(1.0f); break;
        case eTimeScaleType::PauseIngame: SetTimeScale(0.0f); break;
        case eTimeScaleType::InGameSlow: SetTimeScale(kSlowScale); break;
        case eTimeScaleType::InGameSlow_Spike: SetTimeScale(kSpikeScale); break;
        // These modes are recorded but leave the scale as it is.
        case eTimeScaleType::ResumeIngame:
        case eTimeScaleType::InGameSpeed:
        case eTimeScaleType::Max: break;
    }
    return timeScale();
}

// PauseIngame during a scene change is remembered as the mode, yet the clock runs at 1.
void Time::SetTimeScale(float scale) { SetCustomTimeScale(LoadingScene::isLoading ? 1 : scale); }

void Time::SetCustomTimeScale(float scale) { Clock().SetTimeScale(scale); }

Future<> Time::Slow(float scale, float time) {
    // Read before the change, or the slow scale itself would be restored.
    const float remembered = timeScale();
    SetCustomTimeScale(scale);
    // Fractions of a millisecond are dropped: 0.2505 s becomes 0.25 s.
    const float wholeMilliseconds = std::trunc(time * 1000);
    return Service<Scheduler>().StartTask(Service<TimeModes>(), EndSlowAfter(wholeMilliseconds / 1000, remembered));
}
