/*
 * Plays Animator states and a KeyedAnimation on objects built from markup, in fixed ticks, and
 * compares the animated values exactly. The first test clones an inactive object, picks states by
 * trigger and flag, and reads the clone's own Star. The second steers one track from code.
 */
#include "engine/tween/animator.h"

#include "engine/render/alpha_group.h"
#include "engine/tween/keyed_animation.h"
#include "support/engine_test.h"

namespace {

using AnimatorTest = EngineTest;

// An eighth is exact in binary, so ticks add up without rounding and EXPECT_EQ can be used on the
// results.
constexpr float kTick = 0.125f;

TEST_F(AnimatorTest, TriggersAndFlagsChooseTheStateOfEachCopy) {
    const Ref<Object> original = Build(R"(
        <object active="false">
          <Animator initial="idle">
            <state name="idle" loop="true"><track target="Star" offset="0:0,2 1:0,10:linear"/></state>
            <state name="win"><track target="Star" scale="0.5:0 1.5:2" alpha="0:0 1:1:linear" active="0:0 0.5:1"/></state>
            <state name="hit" when="isHit" next="idle"><track target="Star" offset="0:3,0 0.25:0"/></state>
          </Animator>
          <object name="Star" pos="100,0"/>
        </object>)");
    const Ref<Object> face = original->Clone();
    const Ref<Object> star = face->Find("Star");
    const Ref<Animator> animator = face->Get<Animator>();

    // Set while the copy is inactive, the trigger has to last until activation, which applies
    // win's keys for time 0 and so hides Star.
    animator->SetTrigger("win");
    face->SetActive(true);
    EXPECT_FALSE(star->Active());
    RunSeconds(1, kTick);
    EXPECT_TRUE(star->Active());
    EXPECT_EQ(star->Scale(), Vec2(1.5f));
    EXPECT_EQ(star->Get<AlphaGroup>()->alpha, 1);

    animator->SetBool("isHit", true);
    EXPECT_EQ(star->AnchoredPosition(), Vec2(103, 0));
    // Hit takes 0.25 s and the return to idle one more tick; 1.5 s is then a loop and a half, so y
    // is 2 + 0.5 * 8 = 6.
    RunSeconds(0.375f + 1.5f, kTick);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(star->AnchoredPosition(), Vec2(100, 6));

    EXPECT_EQ(original->Find("Star")->Scale(), Vec2(1));
    EXPECT_THROW(animator->SetTrigger("lose"), Error);
}

TEST_F(AnimatorTest, KeyedAnimationPlaysByItselfUntilCodeTakesCharge) {
    const Ref<Object> row =
        Build(R"(<object><KeyedAnimation><track target="." rotation="0:0 1:80:linear"/></KeyedAnimation></object>)");
    const Ref<KeyedAnimation> animation = row->Get<KeyedAnimation>();
    RunSeconds(0.5f, kTick);
    animation->Pause();
    RunSeconds(0.5f, kTick);
    EXPECT_EQ(row->Rotation(), 40);

    // Completing while inactive has to stick: activation must not start the track again from 0.
    row->SetActive(false);
    animation->Complete();
    row->SetActive(true);
    RunSeconds(0.5f, kTick);
    EXPECT_EQ(row->Rotation(), 80);

    animation->Restart();
    RunSeconds(0.25f, kTick);
    EXPECT_EQ(row->Rotation(), 20);
}

}  // namespace
