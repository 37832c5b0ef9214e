/*
 * Runs an engine inside a test, frame by frame, with the log redirected into lists that the test
 * can read. Errors still listed when the fixture is destroyed become test failures.
 */
#include "support/engine_test.h"

#include "engine/io/resources.h"
#include "engine/markup/templates.h"

EngineTest::EngineTest() {
    outerSink = Log::Redirect([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    RestartEngine();
}

// The engine goes first, while the log still leads here, so that errors from its shutdown are
// caught too.
EngineTest::~EngineTest() {
    engine.reset();
    Log::Redirect(outerSink);
    constexpr size_t kMostShown = 10;
    errors.resize(std::min(errors.size(), kMostShown));
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) engine->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds, float frameSeconds) {
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

// The condition is called before each frame and once more for the result, so one that acts or
// counts must bear a second call without a frame between.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (; seconds > 0 && !condition(); seconds -= kFrame) RunFrames(1);
    return condition();
}

Ref<Object> EngineTest::Build(const std::string& markup, Object* parent) {
    // The counter gives each build a path of its own, apart from templates built earlier.
    const std::string path = fmt::format("Test/Built{}", ++builtCount);
    Service<Resources>().Override("Templates/" + path + ".xml", "<template>" + markup + "</template>");
    return Service<Templates>().Create(path, parent);
}

void EngineTest::RestartEngine(uint64_t seed) {
    // Destroyed first, because assigning alone would construct the new engine while the old one
    // still lives.
    engine.reset();
    engine = std::make_unique<Engine>(seed);
}
