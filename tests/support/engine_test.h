// A fixture with a running engine on virtual time. Any logged error fails the test unless the test takes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/component.h"

class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count, float frameSeconds = kFrame);
    void RunSeconds(float seconds, float frameSeconds = kFrame);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    // Builds an object from the markup that would stand inside a <template>.
    Ref<Object> Build(const std::string& markup, Object* parent = nullptr);

    // Shuts the engine down and starts a new one.
    void RestartEngine(uint64_t seed = 0);

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
    Log::Sink outerSink;
    std::unique_ptr<Engine> engine;
    int builtCount = 0;
};
