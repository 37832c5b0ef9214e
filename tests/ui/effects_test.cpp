/*
 * Plays visual effects, some from small markups and some from the game's own templates, and
 * samples them at chosen moments. Many checks replay or interrupt an effect, since state left over
 * from an earlier showing is what they guard against. The sampling times sit between the steps of
 * an effect, so a changed duration can move a check onto the wrong side of a step.
 */
#include "app/resource_manager.h"
#include "engine/markup/templates.h"
#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/game_test.h"
#include "ui/effects/banners.h"
#include "ui/effects/camera_dutch_rot.h"
#include "ui/effects/floating_numbers.h"
#include "ui/effects/shield_ani.h"

namespace {

using EffectsTest = GameTest;

// Takes the object through being switched off and on with no frame in between.
void Replay(Object& object) {
    object.SetActive(false);
    object.SetActive(true);
}

TEST_F(EffectsTest, BobbingReturnsExactlyToItsStartingHeight) {
    const Ref<Object> object = Build(R"(<object pos="3,1"><RQmove/></object>)");
    for (const float height : {3.5f, 6.0f, 3.5f, 1.0f}) {
        // Sixteen frames of 1/16 s make one second without any rounding, which allows the exact
        // comparison. A full swing takes four seconds: from 1 up through 3.5 to 6 and back the
        // same way.
        RunFrames(16, 0.0625f);
        EXPECT_EQ(object->Position(), Vec2(3, height));
    }
}

TEST_F(EffectsTest, AFullGaugeGlowsAndThenTakesItsOwnColourBack) {
    const Ref<Object> gauge = Service<Templates>().Find("InGame/PowerGauge")->Clone();
    // This reference follows the live colour, while `normal` and `lit` are copies of one moment.
    const Color& fill = gauge->Find("Img_ProgressBar")->Get<Image>()->color;
    const Color normal = fill;
    gauge->Find("FullPower")->SetActive(true);
    const Color lit = fill;
    RunSeconds(0.2f);
    EXPECT_NE(lit, normal);
    // The glow keeps changing, so the colour has moved on from the one it had when the gauge lit
    // up.
    EXPECT_NE(fill, lit);
    gauge->Find("FullPower")->SetActive(false);
    RunSeconds(0.2f);
    EXPECT_EQ(fill, normal);
}

TEST_F(EffectsTest, EchoesAreLeftOnlyByMovementAndAreUsedAgain) {
    // Two components take the same attributes and must behave alike.
    for (const char* component : {"EchoEffect", "InGame.EchoEffect"}) {
        SCOPED_TRACE(component);
        const Ref<Object> root = Build(fmt::format(R"(<object>
            <object name="Group" pos="0,5"/>
            <object name="Mover">
              <{} Tr_FxGroup="Group" echo="template:InGame/BallEcho" startTimeBtwSpawns="0.1" DestroyTime="0.5"/>
            </object></object>)",
                                                   component));
        Object& group = *root->Find("Group");
        Object& mover = *root->Find("Mover");
        // A second is ten spawn intervals, but the mover stands still and leaves nothing.
        RunSeconds(1);
        EXPECT_EQ(group.ChildCount(), 0);

        for (int frame = 1; frame <= 180; ++frame) {
            mover.SetPosition({frame, 0});
            RunFrames(1);
        }
        // An echo lives 0.5 s and a new one comes every 0.1 s, so about five exist at a time. One
        // more or less allows for the length of a frame. Without reuse or removal, the count would
        // keep growing over the 180 frames.
        EXPECT_GE(group.ChildCount(), 4);
        EXPECT_LE(group.ChildCount(), 6);
        for (const auto& image : group.Children()) {
            // The mover advances by 1 a frame, so no echo may remain from its first 130 frames.
            EXPECT_GT(image->Position().x, 130);
            // The group is at height 5, so the echoes take their place from the mover and not from
            // their parent.
            EXPECT_EQ(image->Position().y, 0);
        }
        root->Destroy();
    }
}

TEST_F(EffectsTest, TheCameraTiltsFromWhereItIsAndEndsLevel) {
    const Ref<Object> rig = Build(R"(<object><Camera roll="-10"/><CameraDutchRot vcam="."/></object>)");
    const float& roll = rig->Get<Camera>()->roll;
    RunFrames(1, 0.05f);
    // Halfway from -10 to 20, after 0.05 s. The tilt starts at the camera's own roll, and the next
    // frame, at 0.11 s, finds it at exactly 20.
    EXPECT_NEAR(roll, 5, 0.01f);
    RunFrames(1, 0.06f);
    EXPECT_EQ(roll, 20);
    RunSeconds(0.7f);
    EXPECT_EQ(roll, 0);
    EXPECT_FALSE(rig->Get<CameraDutchRot>()->Enabled());
}

TEST_F(EffectsTest, TheTitlesAfterImageStartsAfreshAtEveryShowing) {
    const Ref<Object> banner = Service<Templates>().Create("InGame/Banner/Title");
    banner->Get<Fx_ProgressFont_InGameTitle>()->SetMessage("Ready");
    Object& afterImage = *banner->Find("lblAfterText");
    banner->SetActive(true);
    // Waits until the fade is under way, so that the replay has a partly transparent text to
    // reset.
    ASSERT_TRUE(RunUntil([&] { return afterImage.Get<AlphaGroup>() && afterImage.Get<AlphaGroup>()->alpha < 0.8f; }));
    const float& alpha = afterImage.Get<AlphaGroup>()->alpha;

    Replay(*banner);
    RunFrames(3);
    // The second replay comes three frames after the first, so the times below have to count from
    // this one.
    Replay(*banner);
    EXPECT_FALSE(afterImage.Active());
    RunSeconds(0.9f);
    EXPECT_TRUE(afterImage.Active());
    EXPECT_EQ(afterImage.Get<Label>()->Text(), "Ready");
    // The text is back at full strength 0.9 s after the replay, and has faded out completely by
    // 1.6 s.
    EXPECT_EQ(alpha, 1);
    RunSeconds(0.7f);
    EXPECT_EQ(alpha, 0);
}

TEST_F(EffectsTest, TheStartBannerReplaysItsEntranceBeforeItsBurst) {
    const Ref<Object> banner = Service<Templates>().Create("InGame/Banner/Start");
    // The second showing matters most: the first leaves the text at scale 1 and the burst visible,
    // and both have to be undone.
    for (int showing = 0; showing < 2; ++showing) {
        Replay(*banner);
        RunFrames(1);
        EXPECT_GT(banner->Find("Text")->Scale().x, 2);
        EXPECT_FALSE(banner->Find("Obj_EffectBody")->Active());
        RunSeconds(1);
        EXPECT_EQ(banner->Find("Text")->Scale().x, 1);
        EXPECT_TRUE(banner->Find("Obj_EffectBody")->Active());
    }
}

TEST_F(EffectsTest, ReadyMarksComeOneByOneAndGoTogether) {
    const Ref<Object> marks = ResourceManager::Instance().ShowInGameFx("Fx_ReadyReceive", *Object::Create("Player"), 0);
    // The marks are counted before the time passes, so the samples fall at 0, 0.18, 0.36, 0.54,
    // 0.72 and 0.9 s.
    for (const int expected : {1, 2, 3, 3, 3, 0}) {
        const auto isShown = [](const auto& mark) { return mark->Active(); };
        EXPECT_EQ(std::ranges::count_if(marks->Children(), isShown), expected);
        RunSeconds(0.18f);
    }
    EXPECT_FALSE(marks->Active());
}

TEST_F(EffectsTest, DamageNumbersAreTruncatedPercentagesThatGoAway) {
    const Ref<Fx_DmgFont> number = Service<Templates>().Create("InGame/DmgFont")->Get<Fx_DmgFont>();
    number->SetDmg(0.257f);
    // 25.7 is cut to 25; rounding would show 26.
    EXPECT_EQ(number->Tmp_Dmg->Text(), "25");
    number->SetDmg_AddTossPower(0.5f);
    EXPECT_EQ(number->Tmp_Dmg->Text(), "+50");
    RunSeconds(2.1f);
    // The reference turns empty once the number has been destroyed.
    EXPECT_FALSE(number);
}

TEST_F(EffectsTest, ASecondHitOnAShieldKeepsItsFlagUpLonger) {
    const Ref<Object> shield = Build(R"(<object><ShieldAni/>
        <Animator><state name="hit" when="isGotHit"><track target="." scale="0:2 0.1:1"/></state></Animator></object>)");
    // The second hit comes at 0.4 s and the flag is still up at 0.8 s. It is down at 1.0 s, which
    // is 0.6 s after that hit, so each hit starts the time anew.
    for (int hit = 0; hit < 2; ++hit) {
        shield->Get<ShieldAni>()->GotHit();
        RunSeconds(0.4f);
        EXPECT_TRUE(shield->Get<Animator>()->GetBool("isGotHit"));
    }
    RunSeconds(0.2f);
    EXPECT_FALSE(shield->Get<Animator>()->GetBool("isGotHit"));
}

}  // namespace
