// How game code reads the clock and changes its speed. Match logic runs on scaled time and stops at scale 0;
// interface timers read the unscaled values. Named modes never slow or stop the game during a scene change.
#pragma once

#include "engine/async/future.h"
#include "engine/core/enum_names.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"

NAMED_ENUM(eTimeScaleType, Default, PauseIngame, ResumeIngame, InGameSpeed, InGameSlow, InGameSlow_Spike, Max);
NAMED_ENUM(eInGameSpeedTimeScaleType, A, B, C, D, E, Max);

class Time {
public:
    static float time() { return static_cast<float>(Clock().Time()); }
    static float deltaTime() { return Clock().DeltaTime(); }
    static float unscaledTime() { return static_cast<float>(Clock().UnscaledTime()); }
    static float unscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
    static float realtimeSinceStartup() { return unscaledTime(); }
    static constexpr float fixedDeltaTime() { return FrameClock::kStepSeconds; }
    static int frameCount() { return Clock().FrameCount(); }
    static float timeScale() { return Clock().TimeScale(); }
    static int captureFramerate() { return Clock().CaptureRate(); }
    static void SetCaptureFramerate(int rate) { Clock().SetCaptureRate(rate); }

    // The mode that was asked for last, which the pause menu restores.
    static eTimeScaleType ScaleType();
    static eInGameSpeedTimeScaleType InGameSpeedTimeScaleType() { return InGameTimeScale; }

    // Returns the scale now in force.
    static float SetTimeScale(eTimeScaleType type);
    // These two leave `ScaleType` alone. The custom one applies even during a scene change.
    static void SetTimeScale(float scale);
    static void SetCustomTimeScale(float scale);

    // Applies `scale` for so many real seconds, then the earlier one again.
    static Future<> Slow(float scale, float time);

private:
    static FrameClock& Clock() { return Service<FrameClock>(); }

    static constexpr eInGameSpeedTimeScaleType InGameTimeScale = eInGameSpeedTimeScaleType::Max;
};
