// The shared timing frame by frame, and the members that have a shape of their own.
#include <gmock/gmock.h>

#include "engine/render/alpha_group.h"
#include "engine/scene/frame_clock.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/tweens/alpha_tweens.h"
#include "ui/tweens/image_tweens.h"
#include "ui/tweens/label_tweens.h"
#include "ui/tweens/punch_tweens.h"
#include "ui/tweens/rect_tweens.h"
#include "ui/tweens/skeleton_tweens.h"
#include "ui/tweens/transform_tweens.h"

namespace {

using testing::ElementsAre;

// An eighth of a second has an exact binary form, so ticks add up to 0.25 or 0.5 without error and
// the tests can compare floats for equality.
constexpr float kTick = 0.125f;

class TweenBehaviourTest : public EngineTest {
protected:
    // The object starts at 9,9, away from the 0 where many of the tweens below begin, so a reading
    // of 9 shows that nothing has written the position yet.
    void Make(const std::string& components) { object = Build("<object pos='9,9'>" + components + "</object>"); }
    void Ticks(int count) { RunFrames(count, kTick); }

    template <class Read>
    auto Trace(int frames, Read read) {
        // Reading follows the frame, so the first value is the state one tick in; the state before
        // any frame is not recorded.
        std::vector<decltype(read())> values;
        for (int i = 0; i < frames; ++i) {
            Ticks(1);
            values.push_back(read());
        }
        return values;
    }
    std::vector<float> Xs(int frames) {
        return Trace(frames, [this] { return object->AnchoredPosition().x; });
    }
    std::vector<float> Alphas(int frames) {
        return Trace(frames, [this] { return object->Get<AlphaGroup>()->alpha; });
    }
    std::vector<std::string> Texts(int frames) {
        return Trace(frames, [this] { return object->Get<Label>()->Text(); });
    }

    Ref<Object> object;
};

TEST_F(TweenBehaviourTest, RunsFrameByFrame) {
    // In the first row two ticks of delay leave 9, then the blend from 0 gives 2 and 4. The curve
    // that reads 3 and then -1 is held to the range 0 to 1, which gives 4 and 0 before the end
    // step sets 4. The repeating row goes back to 0 and spends its delay again. An elastic row
    // first runs 5 units past its start, to 505 or -5, and then heads for its end. In the last row
    // the short alpha_duration stops a movement of 1 a tick at 3, well before 8.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"<TweenPos to='4' duration='0.25' delay_duration='0.25'/>", {9, 9, 2, 4, 4}},
        {"<TweenPos to='4' duration='0'/>", {4}},
        {"<TweenPos to='4' duration='0.25' curve='0 0, 0.5 3, 1 -1'/>", {4, 0, 4}},
        {"<TweenRectPos to='4' duration='0.25' delay_duration='0.125' isRepeat='true' isAlreadyfrom='true'/>",
         {0, 2, 4, 0, 0, 2, 4}},
        {"<TweenRectPos_Elastic from='500,0' duration='0.25' bound_duration='0.25' isElastic='true'/>",
         {502.5f, 505, 252.5f, 0}},
        {"<TweenRectPos_Elastic from='500,0' duration='0.25' bound_duration='0.25' isElastic='true' isRevers='true'/>",
         {-2.5f, -5, 247.5f, 500}},
        {"<TweenPos_PingPong to='4' Curve='linear' pingpong_duration='0.25' interval_duration='0'/>",
         {2, 4, 4, 2, 0, 0, 2}},
        {"<TweenPos_PingPong to='4' Curve='linear' pingpong_duration='0.25' interval_duration='0.25' "
         "delay_duration='0.125'/>",
         {9, 9, 2, 4, 4, 4, 4, 2, 0}},
        {"<Label/><TweenPos_FontMove to='8' alpha_duration='0.25'/>", {1, 2, 3, 3}},
    };
    // The ping-pong rows hold an end one frame longer than their interval: with no interval 4
    // shows twice, and with one of two ticks it shows four times. A delay of one tick likewise
    // shows 9 twice.
    for (const auto& [markup, xs] : cases) {
        Make(markup);
        EXPECT_EQ(Xs(static_cast<int>(xs.size())), xs) << markup;
    }
}

TEST_F(TweenBehaviourTest, EnablingRestartsUnlessTheClocksAreKept) {
    Make("<TweenAlpha_Canvas curve='linear' isFinishedActivationFalse='true'/>");
    const Ref<TweenAlpha_Canvas> fade = object->Get<TweenAlpha_Canvas>();
    // The first pass runs two ticks, restarts, and reads one tick of a one-second fade, 0.125. The
    // second starts from there, adds two ticks, keeps its clock through the switch, and reads four
    // ticks, 0.5.
    for (const auto& [keep, alpha] : {std::pair(false, 0.125f), std::pair(true, 0.5f)}) {
        Ticks(2);
        fade->isNotResetTime = keep;
        fade->SetEnabled(false);
        fade->SetEnabled(true);
        EXPECT_THAT(Alphas(1), ElementsAre(alpha));
    }
    // Stopping takes the end steps at once, with no frame in between: the alpha goes to its end
    // value and the object is deactivated.
    fade->Stop();
    EXPECT_EQ(fade->Group().alpha, 1);
    EXPECT_FALSE(object->Active());
}

// A time scale of 0 would freeze a tween on scaled time, so the changing alphas show that this one
// follows real time.
TEST_F(TweenBehaviourTest, AddedFadeClosesAWindowWhileTheGameIsPaused) {
    Service<FrameClock>().SetTimeScale(0);
    Make("<AlphaGroup/>");
    const Ref<TweenAlpha_Canvas_One> fade = object->Add<TweenAlpha_Canvas_One>();
    // The delay is far shorter than a tick but still costs a whole frame, and the rest of that
    // tick is not carried into the fade. Hence the group's own alpha of 1 comes first, then 0.25,
    // halfway from 0.5 to 0.
    fade->delay_duration = 0.01f;
    fade->duration = 0.25f;
    fade->from = 0.5f;
    fade->to = 0;
    fade->isFinishedDestroyTarget = true;
    bool calledWhileAlive = false;
    // The reference turns false once its object is destroyed, so copying it inside the callback
    // records whether the call came before the destruction.
    fade->SetAction([&] { calledWhileAlive = object; });
    EXPECT_THAT(Alphas(3), ElementsAre(1, 0.25f, 0));
    Ticks(1);
    EXPECT_TRUE(calledWhileAlive);
    EXPECT_FALSE(object);
}

TEST_F(TweenBehaviourTest, SelfRemovingFadesChooseTheirOwnWay) {
    // The first two rows name no end value: from 0.75 the fade goes down to 0, and from 0.5 it
    // goes up to 1. The ease-in row waits a tick at 0 and reads 0.25 at half time, the square of
    // 0.5. The last row rises for two ticks, holds for one and falls for two. Each list ends with
    // the frame in which the tween removes itself.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"<AlphaGroup alpha='0.75'/><TweenAlpha_Canvas_One duration='0.25'/>", {0.375f, 0, 0}},
        {"<AlphaGroup alpha='0.5'/><TweenAlpha_Canvas_One duration='0.25'/>", {0.75f, 1, 1}},
        {"<TweenAlpha_Canvas_ToOne duration='0.25' delay_duration='0.125' Curve='ease-in'/>", {0, 0.25f, 1, 1}},
        {"<TweenAlpha_Canvas_Holding_One_Cycle fadein_duration='0.25' holding_duration='0.125' "
         "fadeout_duration='0.25'/>",
         {0.5f, 1, 1, 0.5f, 0, 0}},
    };
    for (const auto& [markup, alphas] : cases) {
        Make(markup);
        EXPECT_EQ(Alphas(static_cast<int>(alphas.size())), alphas) << markup;
        EXPECT_FALSE(object->Get<TweenComponent>()) << markup;
    }
}

TEST_F(TweenBehaviourTest, SetMoveKeepsItsClock) {
    Make("");
    const Ref<TweenPos_Parabola_One> flight = object->Add<TweenPos_Parabola_One>();
    int landings = 0;
    // Halfway from 9,9 to 1,9 the x is 5, and the arc adds its full height of 3 to the y, giving
    // 12.
    flight->SetMove({1, 9}, 1, {}, 3, [&] { ++landings; });
    Ticks(4);
    EXPECT_EQ(object->AnchoredPosition(), Vec2(5, 12));
    // The clock stays at half, so four more ticks finish the flight and a fifth takes the end
    // steps. The null callback does not replace the earlier one, which is why a landing is still
    // counted.
    flight->SetMove({0, 0}, 1, {}, 3, nullptr);
    Ticks(5);
    EXPECT_EQ(object->AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(flight);

    const Ref<TweenPos_SetOne> move = object->Add<TweenPos_SetOne>();
    // Two ticks bring the object to 4, but the end steps wait a frame, so the component is still
    // there to be given a new target.
    move->SetMove({4, 0}, 0.25f, nullptr, false);
    Ticks(2);
    // The last argument decides about the clock. True restarts it, so the move from 4 to 8 passes
    // 6; false keeps it at its end, so the next target of 20 is reached in one frame.
    move->SetMove({8, 0}, 0.25f, nullptr, true);
    EXPECT_THAT(Xs(2), ElementsAre(6, 8));
    move->SetMove({20, 0}, 0.25f, nullptr, false);
    EXPECT_THAT(Xs(1), ElementsAre(20));
}

TEST_F(TweenBehaviourTest, PlayOperationsStartFromTheCurrentValue) {
    Make("<TweenCamPos/>");
    const Ref<TweenCamPos> move = object->Get<TweenCamPos>();
    EXPECT_THAT(Xs(1), ElementsAre(9));
    // Going from 9 to 1 takes four ticks, 2 units each, so the stop after one tick leaves 7. The
    // next move starts from that 7, waits one tick, passes 4 and ends at 1 with the component
    // still enabled.
    move->PlayMoveAciton({1, 0}, 0.5f, 0);
    Ticks(1);
    move->StopTween();
    EXPECT_THAT(Xs(1), ElementsAre(7));
    move->PlayMoveAciton({1, 0}, 0.25f, 0.125f);
    EXPECT_THAT(Xs(4), ElementsAre(7, 4, 1, 1));
    EXPECT_TRUE(move->Enabled());

    Make("<TweenRectPos_Parabola isOnEnable='false' moveCurve='0 2'/>");
    object->Get<TweenRectPos_Parabola>()->PlayTween({1, 9}, true);
    // Four ticks put x halfway between 9 and 1, while the rise goes on top of a straight path that
    // stays at y 9.
    Ticks(4);
    EXPECT_EQ(object->AnchoredPosition(), Vec2(5, 13));
}

TEST_F(TweenBehaviourTest, BoneTurnsOnlyWhenPlayed) {
    Make("<SkeletonView rig='Athlete'/><TweenSkelBone_Rotation duration='0.25'/>");
    Skeleton& skeleton = object->Get<SkeletonView>()->GetSkeleton();
    const int head = skeleton.FindBone("head").value();
    const auto angle = [&] { return skeleton.BoneRotation(head); };
    // The frame that follows leaves this 10 alone, so the component writes nothing until it is
    // played. It then takes 10 as its start, which makes the middle reading 20.
    skeleton.SetBoneRotation(head, 10);
    EXPECT_THAT(Trace(1, angle), ElementsAre(10));
    object->Get<TweenSkelBone_Rotation>()->PlayTween("head", 30, true);
    EXPECT_THAT(Trace(3, angle), ElementsAre(20, 30, 30));
}

TEST_F(TweenBehaviourTest, GroupPingPongMovesOnlyItsActiveObjects) {
    Make(R"(<TweenRectPos_PingPong_Together rectList="A B" fromList="0 10" toList="8 18"/>
            <object name="A"/><object name="B" active="false"/>)");
    Ticks(2);
    EXPECT_EQ(object->Find("B")->AnchoredPosition().x, 0);
    // B joins at the progress the group has already reached and does not start afresh: after three
    // ticks in all, A is at 8 * 0.375 = 3 and B at 10 + 3 = 13.
    object->Find("B")->SetActive(true);
    Ticks(1);
    EXPECT_EQ(object->Find("A")->AnchoredPosition().x, 3);
    EXPECT_EQ(object->Find("B")->AnchoredPosition().x, 13);
}

TEST_F(TweenBehaviourTest, ShakeComesToRestOnItsAngle) {
    object = Build("<object rotation='30'><TweenRotation_Shake range='20' count='4'/></object>");
    // Rounding hides the small fractions of the swing, whose readings lie on both sides of 30
    // before it settles there.
    const std::vector<float> angles = Trace(8, [this] { return std::round(object->Rotation()); });
    EXPECT_THAT(angles, ElementsAre(38, 32, 22, 28, 38, 32, 30, 30));
    EXPECT_FALSE(object->Get<TweenRotation_Shake>()->Enabled());
}

TEST_F(TweenBehaviourTest, TypewriterCutsOnlyBetweenWholeCharacters) {
    // In UTF-16 the text has five units, two of them for the emoji, and the expected texts match
    // that count. The curve adds 0.01 to the progress, so the ticks give 1.05, 2.05, 3.05 units
    // and so on, just clear of whole numbers. Three units would end inside the emoji, so the third
    // frame still shows two characters.
    Make(R"(<Label text="a한😀b"/><TweenLabel_Typo Label_Typo="." duration="0.625" curve="0 0.01 1, 1 1.01 1"/>
            <object name="AfterActivateObj"/>)");
    EXPECT_FALSE(object->Child(0)->Active());
    EXPECT_THAT(Texts(5), ElementsAre("a", "a한", "a한", "a한😀", "a한😀b"));
    EXPECT_TRUE(object->Child(0)->Active());

    const Ref<TweenLabel_Typo> typo = object->Get<TweenLabel_Typo>();
    // One tick of 0.125 in 0.625 is a progress of 0.2, where the curve reads -3, and two ticks
    // read 7. Both lie outside the text, so the count has to be limited to none and to all of it.
    typo->curve = Parse<Curve>("0.2 -3, 0.4 7");
    typo->SetText("xy");
    typo->PlayAction();
    EXPECT_THAT(Texts(2), ElementsAre("", "xy"));
}

TEST_F(TweenBehaviourTest, CounterEndsOnItsNumberWithAPunch) {
    Make("<Label/><TweenText_One duration='0.5' isFinishedAction='true'/>");
    Ticks(1);
    object->Get<TweenText_One>()->StartAction(10);
    // The tick run before StartAction counts as well, so the first reading is at 0.25 of 0.5
    // seconds and shows 5. The next is 7.5 cut to 7, then comes 10, and one more frame takes the
    // end steps.
    EXPECT_THAT(Texts(4), ElementsAre("5", "7", "10", "10"));
    EXPECT_FALSE(object->Get<TweenText_One>());
    EXPECT_TRUE(object->Get<TweenRectScale_Emphasis_Littlebit>());
}

TEST_F(TweenBehaviourTest, CounterNeverShowsMoreThanItsNumber) {
    for (const int number : {10, -10}) {
        Make("<Label/><TweenText_One duration='0.3'/>");
        Ticks(1);
        object->Get<TweenText_One>()->StartAction(number);
        const std::string end = std::to_string(number);
        // Two ticks of 0.3 seconds give 8.33, cut towards zero to 8 or -8. A third would give 12.5
        // if the progress were not limited to 1.
        EXPECT_THAT(Texts(3), ElementsAre(std::to_string(number * 8 / 10), end, end)) << number;
    }
}

TEST_F(TweenBehaviourTest, RevivingPunchReplaysOnEveryEnable) {
    Make("<TweenScale_Revive_Emphasis_Littlebit/>");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_THAT(Trace(1, [this] { return object->Scale().x; }), ElementsAre(1.25f));
        // Nine ticks in all outlast the punch, so the second pass sees a fresh start and not the
        // rest of the first.
        Ticks(8);
        object->SetActive(false);
        object->SetActive(true);
    }
}

TEST_F(TweenBehaviourTest, ImageEffectsCleanUpAfterThemselves) {
    object =
        Build("<object name='Icon' scale='-1,1'><Image/><TweenSpectrum_Img/><TweenColor_Img_Reciprocate/></object>");
    Ticks(4);
    const Ref<Object> ghost = object->Find("Icon(Clone - Spectrum)");
    // The source is mirrored with a scale of -1,1, yet its ghost is positive on both axes.
    EXPECT_EQ(ghost->Scale(), Vec2(3));
    EXPECT_EQ(ghost->Get<AlphaGroup>()->alpha, 0.5f);
    EXPECT_EQ(object->Get<Image>()->color, (Color{1, 0, 0, 1}));
    // The fifth of these ticks is the frame for the end steps, one after a full second has passed.
    Ticks(5);
    EXPECT_FALSE(ghost);
    EXPECT_FALSE(object->Get<TweenComponent>());
    EXPECT_EQ(object->Get<Image>()->color, kWhite);
}

TEST_F(TweenBehaviourTest, GuideBrushPaintsThePanelInAndFadesOut) {
    // A dot refers to the object itself, which therefore serves as canvas, brush and brush head at
    // once, and its position and alpha show both effects.
    Make(R"(<AlphaGroup/><Image/><object name="Obj_Panel"/>
            <TweenGuideQuest Canvas_This="." Img_FillBrush="." Rect_BrushHead="." move_to="8,0"/>)");
    const Ref<TweenGuideQuest> guide = object->Get<TweenGuideQuest>();
    guide->Action(false);
    // The movement starts from 0 and not from the object's 9. The panel appears one frame after
    // the brush has arrived.
    EXPECT_THAT(Xs(4), ElementsAre(2, 4, 6, 8));
    EXPECT_FALSE(guide->Obj_Panel->Active());
    Ticks(1);
    EXPECT_TRUE(guide->Obj_Panel->Active());
    guide->Action(true);
    EXPECT_THAT(Alphas(4), ElementsAre(0.75f, 0.5f, 0.25f, 0));
}

}  // namespace
