/*
 * Checks how effects are loaded, shown, pooled and switched off again. The tests tell a reused
 * effect from a new one by comparing object references and counting children under the parent or
 * the manager. Lifetimes are measured by running the game for a set time, so the order of the
 * waits matters.
 */
#include "app/resource_manager.h"

#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "support/game_test.h"

namespace {

constexpr const char* kHit = "Fx_Hit_3";

class ResourceManagerTest : public GameTest {
protected:
    // Adds up the live particles of all emitters in the effect, which tells whether it is really
    // playing; an active object may have none left.
    static int ParticlesOf(Object& effect) {
        int count = 0;
        for (const ParticleEmitter* emitter : effect.GetAllInChildren<ParticleEmitter>()) {
            count += emitter->ParticleCount();
        }
        return count;
    }

    ResourceManager& resources = ResourceManager::Instance();
    Ref<Object> parent = Object::Create("Parent");
};

TEST_F(ResourceManagerTest, AnswersUnknownNamesWithNothing) {
    EXPECT_TRUE(resources.LoadSprite("UI_Common", "IconCoin"));
    EXPECT_TRUE(resources.LoadOutGameFx("Fx_Confetti"));

    EXPECT_FALSE(resources.LoadSprite("NoAtlas", "IconCoin"));
    EXPECT_FALSE(resources.LoadSprite("UI_Common", "NoSprite"));
    EXPECT_FALSE(resources.LoadSprite("Texture/NoPicture"));
    EXPECT_FALSE(resources.LoadInGameFx("Fx_Confetti"));
    // An unknown name must not leave an empty object under the parent either, as the child count
    // shows.
    for (const char* name : {"null", "", "Fx_Unknown"}) EXPECT_FALSE(resources.ShowInGameFx(name, *parent, 1)) << name;
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(ResourceManagerTest, ShowingAnEffectAgainRestartsItAndItsLifetime) {
    const Ref<Object> effect = resources.ShowInGameFx(kHit, *parent, 2);
    // By now the particles have died out, but the two seconds of the effect's lifetime have not
    // passed.
    RunSeconds(1.5f);
    ASSERT_EQ(ParticlesOf(*effect), 0);

    EXPECT_EQ(resources.ShowInGameFx(kHit, *parent, 2), effect);
    RunFrames(2);
    EXPECT_GT(ParticlesOf(*effect), 0);
    // About 3.4 seconds after the first showing, the effect is still on, so the first timer must
    // no longer count. It goes off two seconds after the second showing.
    RunSeconds(1.9f);
    EXPECT_TRUE(effect->Active());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect->Active());
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(ResourceManagerTest, PreparesOneSilentCopyUntilThePoolsAreEmptied) {
    Build("<object><Camera/></object>");
    // Noted before the pools are filled, since preparing a copy must not move the drawn view.
    const Vec2 steady = Camera::DrawnView().origin;
    resources.LoadInGameFxPool(kHit);
    resources.LoadInGameFxPool(kHit);
    resources.LoadInGameFxPool("Fx_Hit_1");
    ASSERT_EQ(resources.Owner().ChildCount(), 2);
    EXPECT_EQ(Camera::DrawnView().origin, steady);

    const Ref<Object> prepared = resources.Owner().Find(kHit);
    // Showing the effect hands out the prepared copy itself, which leaves the manager's own
    // object. Preparing it again adds nothing, so only Fx_Hit_1 remains there.
    EXPECT_EQ(resources.ShowInGameFx(kHit, *parent, 0), prepared);
    EXPECT_TRUE(resources.ShowInGameFx(kHit, *Object::Create("Other"), 0)->Active());
    resources.LoadInGameFxPool(kHit);
    EXPECT_EQ(resources.Owner().ChildCount(), 1);

    resources.UnLoadInGameFxPool();
    RunSeconds(4);
    EXPECT_EQ(resources.Owner().ChildCount(), 0);
    // A lifetime of 0 means no switching off: the effect is still on after four seconds, and
    // emptying the pools spares copies already handed out.
    EXPECT_TRUE(prepared->Active());
}

TEST_F(ResourceManagerTest, HandsOutOnlyRegisteredObjectsThatAreOffAndStillExist) {
    const Ref<Object> gone = Object::Create("Echo");
    const Ref<Object> echo = Object::Create("Echo");
    resources.TurnOffAndAdd_ObjPool_FxGroupRegistList(*gone, 0);
    resources.TurnOffAndAdd_ObjPool_FxGroupRegistList(*echo, 1);
    gone->Destroy();
    RunFrames(1);
    // One Echo is destroyed and the other stays on for a second after it is registered, so neither
    // can be handed out yet.
    EXPECT_FALSE(resources.Get_ObjPool_FxGroupRegistList("Echo"));

    RunSeconds(1.1f);
    // Its delay has passed and it is off; fetching it switches it on again.
    EXPECT_EQ(resources.Get_ObjPool_FxGroupRegistList("Echo"), echo);
    EXPECT_TRUE(echo->Active());
}

}  // namespace
