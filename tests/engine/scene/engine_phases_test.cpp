#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> steppedServices;

class Latecomer final : public System {
    void OnSimulate() override { steppedServices.emplace_back("latecomer"); }
};

class Caller final : public System {
public:
    bool bringsLatecomer = false;

private:
    void OnSimulate() override {
        steppedServices.emplace_back("caller");
        if (bringsLatecomer) Service<Latecomer>();
    }
};

std::vector<std::string> Step(Engine& engine) {
    steppedServices.clear();
    engine.RunFrame(FrameClock::kStepSeconds);
    return steppedServices;
}

// Services take part in a phase in order of creation, one first used during the phase at once, and a replaced one
// from then on in the place of the newest.
TEST(EnginePhases, ServicesStepInOrderOfCreationFromTheirFirstUse) {
    Engine engine;
    Caller& caller = engine.Use<Caller>();
    EXPECT_THAT(Step(engine), ElementsAre("caller"));

    caller.bringsLatecomer = true;
    EXPECT_THAT(Step(engine), ElementsAre("caller", "latecomer"));
    EXPECT_THAT(Step(engine), ElementsAre("caller", "latecomer"));

    engine.Provide<Caller>(std::make_unique<Caller>());
    EXPECT_THAT(Step(engine), ElementsAre("latecomer", "caller"));
}

}  // namespace
