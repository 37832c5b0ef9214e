#include "engine/scene/frame_clock.h"

#include "engine/core/math.h"

namespace {
// After a hitch the game loses the time rather than spiralling into ever more steps.
constexpr float kLongestFrame = 0.25f;
}  // namespace

void FrameClock::SetTimeScale(float scale) { timeScale = std::max(scale, 0.0f); }

float FrameClock::StepFraction() const { return Clamp01(static_cast<float>(time - StepTime()) / kStepSeconds); }

void FrameClock::BeginFrame(float seconds) {
    unscaledDeltaTime = captureRate > 0 ? 1.0f / captureRate : std::min(seconds, kLongestFrame);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

bool FrameClock::NextStep() {
    inStep = static_cast<double>(stepCount + 1) * kStepSeconds <= time;
    if (inStep) ++stepCount;
    return inStep;
}
