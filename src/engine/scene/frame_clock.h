// The engine's clock. The time scale changes how often physics steps are due, not their length.
// Inside a step, `Time` and `DeltaTime` answer for the step, so that rules read the same at any frame rate.
#pragma once

#include "engine/scene/system.h"

class FrameClock final : public System {
public:
    static constexpr float kStepSeconds = 0.02f;

    double Time() const { return inStep ? StepTime() : time; }
    double UnscaledTime() const { return unscaledTime; }
    float DeltaTime() const { return inStep ? kStepSeconds : deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float DeltaTime(bool unscaled) const { return unscaled ? UnscaledDeltaTime() : DeltaTime(); }
    int FrameCount() const { return frameCount; }
    bool InStep() const { return inStep; }

    // A new scale counts from the next frame.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    // Above 0, every frame counts as one over this rate however long it took.
    int CaptureRate() const { return captureRate; }
    void SetCaptureRate(int framesPerSecond) { captureRate = framesPerSecond; }

    // How far this frame lies between the last step and the next, 0 to 1.
    float StepFraction() const;

private:
    friend class Engine;

    void BeginFrame(float seconds);
    // Ends the running step; true when another is due and has begun.
    bool NextStep();
    double StepTime() const { return static_cast<double>(stepCount) * kStepSeconds; }

    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long stepCount = 0;
    int frameCount = 0;
    int captureRate = 0;
    bool inStep = false;
};
