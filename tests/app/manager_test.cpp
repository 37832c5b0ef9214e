/*
 * Checks that a manager is created and initialised on first use, sits under the shared managers
 * root, and is built afresh once that root is destroyed.
 */
#include "app/manager.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

struct Counter : Manager<Counter> {
    // Calls Instance() from within Init, so the instance must be registered before Init runs.
    void Init() { ++Instance().inits; }
    int inits = 0;
};

using ManagerTest = EngineTest;

TEST_F(ManagerTest, InitRunsOncePerManagerAndARestartMakesANewOne) {
    const Ref<Counter> first = &Counter::Instance();
    EXPECT_EQ(Counter::Instance().inits, 1);
    EXPECT_EQ(first->Owner().Path(), "[Managers]/Counter");

    Service<Scenes>().Find(kManagersRoot)->Destroy();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Counter::Instance().inits, 1);
}

}  // namespace
