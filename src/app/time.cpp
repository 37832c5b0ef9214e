#include "app/time.h"

#include "app/scenes/loading_scene.h"
#include "engine/async/scheduler.h"

namespace {

constexpr float kSlowScale = 0.1f;
constexpr float kSpikeScale = 0.125f;

struct TimeModes final : System {
    eTimeScaleType scaleType = eTimeScaleType::Max;
    int changeCount = 0;
    // Set while a slow motion is in force and nothing has overridden it.
    std::optional<float> scaleBeforeSlow;
};

// Restored only when nothing was applied meanwhile: a pause menu or a skill's pause that began during the slow
// motion would otherwise be lifted under it, and the match would play on behind the menu.
Routine EndSlowAfter(float seconds, int changeCount) {
    co_await RealSeconds(seconds);
    const TimeModes& modes = Service<TimeModes>();
    if (modes.changeCount == changeCount) Time::SetCustomTimeScale(*modes.scaleBeforeSlow);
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
        case eTimeScaleType::ResumeIngame:
        case eTimeScaleType::InGameSpeed:
        case eTimeScaleType::Max: break;
    }
    return timeScale();
}

void Time::SetTimeScale(float scale) { SetCustomTimeScale(LoadingScene::isLoading ? 1 : scale); }

void Time::SetCustomTimeScale(float scale) {
    TimeModes& modes = Service<TimeModes>();
    ++modes.changeCount;
    modes.scaleBeforeSlow.reset();
    Clock().SetTimeScale(scale);
}

Future<> Time::Slow(float scale, float time) {
    TimeModes& modes = Service<TimeModes>();
    // A slow motion inside another must not take the first one's scale for the normal speed.
    const float remembered = modes.scaleBeforeSlow.value_or(timeScale());
    SetCustomTimeScale(scale);
    modes.scaleBeforeSlow = remembered;
    const float wholeMilliseconds = std::trunc(time * 1000);
    return Service<Scheduler>().StartTask(modes, EndSlowAfter(wholeMilliseconds / 1000, modes.changeCount));
}
