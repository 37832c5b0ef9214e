// How the tween components differ from one another, member by member.
#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/frame_clock.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"
#include "ui/tweens/one_shot.h"

namespace {

// A sixteenth has an exact binary form, so eight frames make exactly half a second.
constexpr float kSixteenthTick = 1.0f / 16;

// What a member animates: the markup of its target, two end values, and how far between them the target is.
struct Subject {
    const char* target;
    const char* from;
    const char* to;
    // Gives 0 at the from value and 1 at the to value, so one set of expectations serves targets
    // of any kind. A plain function pointer takes only lambdas without captures.
    float (*read)(Object&);
};

// Only the alpha differs from opaque white, so reading the alpha alone tells how far a colour has
// blended.
constexpr const char* kClearWhite = "#FFFFFF00";
// The 0.9 lies apart from both ends and from the progress values tested, so a tween that never
// writes cannot pass by chance.
const Subject kGroup{"<AlphaGroup alpha='0.9'/>", "0", "1", [](Object& o) { return o.Get<AlphaGroup>()->alpha; }};
const Subject kImage{"<Image color='#FFFFFF 0.9'/>", kClearWhite, "#FFFFFF",
                     [](Object& o) { return o.Get<Image>()->color.a; }};
const Subject kFill{"<Image fillAmount='0.9'/>", "0", "1", [](Object& o) { return o.Get<Image>()->fillAmount; }};
const Subject kMaterial{"<Image material='Plain'/>", "0", "1",
                        [](Object& o) { return o.Get<Image>()->material.Values().grey; }};
const Subject kMask{"<Mask/>", "0", "0,1,0,0", [](Object& o) { return o.Get<Mask>()->insets.bottom; }};
const Subject kSlider{"<Slider/>", "0", "1", [](Object& o) { return o.Get<Slider>()->Value(); }};
const Subject kLabel{"<Label/>", "0", "1", [](Object& o) { return o.Get<Label>()->Alpha(); }};
// A quarter of the way is a size of 22.5, so the size must not be rounded to whole points for this
// to read 0.25.
const Subject kFontSize{"<Label/>", "20", "30", [](Object& o) { return (o.Get<Label>()->FontSize() - 20) / 10; }};
const Subject kSprite{"<SpriteView/>", "0", "1", [](Object& o) { return o.Get<SpriteView>()->color.a; }};
// Copies the reader out of kSprite when it is initialised, so it has to stay below it.
const Subject kSpriteColor{"<SpriteView/>", kClearWhite, "#FFFFFF", kSprite.read};
const Subject kSkeleton{"<SkeletonView rig='Athlete'/>", kClearWhite, "#FFFFFF",
                        [](Object& o) { return o.Get<SkeletonView>()->color.a; }};
const Subject kCamera{"<Camera/>", "5", "6", [](Object& o) { return o.Get<Camera>()->halfHeight - 5; }};
const Subject kPosition{"", "0", "0,1", [](Object& o) { return o.AnchoredPosition().y; }};
const Subject kSize{"", "0", "1", [](Object& o) { return o.SizeDelta().x; }};
const Subject kScale{"", "0", "1", [](Object& o) { return o.Scale().x; }};
// The path runs down through 180 and not across 0: an angle of 265 reads as 0.25, and 10 reads as
// 1. The short way round would give other numbers.
const Subject kRotation{"", "0,0,350", "0,0,10", [](Object& o) { return (350 - o.Rotation()) / 340; }};

// The bits are combined in a table row, and a missing bit is checked as well: without Unscaled,
// for instance, a member has to follow the time scale.
enum Trait : unsigned {
    Unscaled = 1 << 0,
    // The default curve is p * (2 - p) in place of a straight line.
    EasesOut = 1 << 1,
    // A reversed run still blends from the to value down, but what isAlreadyfrom writes before the
    // first frame is the from value.
    StartsAtFromWhenReversed = 1 << 2,
    // The markup has no isRevers for such a member, and naming it throws.
    NoReverse = 1 << 3,
    // The last blend stays as it is, where other members set the exact end value.
    NoSnap = 1 << 4,
    StaysEnabled = 1 << 5,
    // What the end callback sees, and what becomes of it.
    CallsBack = 1 << 6,
    // The target still shows the last blend when the callback runs.
    BeforeSnap = 1 << 7,
    AfterHalt = 1 << 8,
    AfterDisable = 1 << 9,
    // The callback field is empty after the call, so a second run would not call it.
    Once = 1 << 10,
    // Ping-pongs.
    FinishDeactivates = 1 << 11,
    // The end values are named StartAlpha and EndAlpha in the markup, not from and to.
    NamesAlphas = 1 << 12,
};

struct Member {
    const char* name;
    // A reference, so the subject has to outlive the row; the constants above do.
    const Subject& subject;
    unsigned traits;
    const char* fields = "";
};

constexpr unsigned kCallsLast = CallsBack | AfterHalt | AfterDisable;
constexpr unsigned kRevives = EasesOut | StartsAtFromWhenReversed | StaysEnabled | CallsBack | BeforeSnap | Once;
// For members that wait to be played unless told otherwise, as TweenCamPos does.
constexpr const char* kOnEnable = "isOnEnable='true'";

// A name may come twice with different fields, because one attribute can change the clock or
// whether the component stays enabled. A row with no traits is linear, follows the time scale,
// snaps to its end, disables itself and calls nothing back.
const Member kOneShots[] = {
    {"TweenAlpha_Canvas", kGroup, EasesOut | kCallsLast},
    {"TweenAlpha_Canvas", kGroup, Unscaled | EasesOut | kCallsLast, "isUnscaledTime='true'"},
    {"TweenAlpha_Canvas_Real", kGroup, Unscaled | StartsAtFromWhenReversed},
    {"TweenAlpha_Canvas_Real", kGroup, Unscaled | StartsAtFromWhenReversed | StaysEnabled, "isEndEnable='false'"},
    {"TweenAlpha_Canvas_Revive", kGroup, kRevives},
    {"TweenColor_Img", kImage, StartsAtFromWhenReversed | NoSnap},
    {"TweenColor_Img_Real", kImage, Unscaled | StartsAtFromWhenReversed | NoSnap},
    {"TweenColor_SkeletonImage", kSkeleton, StartsAtFromWhenReversed | NoSnap},
    {"TweenFillAmount", kFill, kCallsLast},
    {"TweenFillAmount_Revive", kFill, EasesOut | StartsAtFromWhenReversed | CallsBack | AfterHalt},
    {"TweenMaterial", kMaterial, kCallsLast, "PropertyName='_Grey'"},
    {"TweenRectMask", kMask, 0},
    {"TweenRectPos", kPosition, CallsBack},
    {"TweenRectPos", kPosition, Unscaled | CallsBack, "unScaledTime='true'"},
    {"TweenRectPos_Elastic", kPosition, kCallsLast | BeforeSnap},
    {"TweenRectSizeDelta_Elastic", kSize, kCallsLast},
    {"TweenRectPos_Parabola", kPosition, CallsBack | Once, "isParabola='false'"},
    {"TweenRectRotation", kRotation, StartsAtFromWhenReversed | NoSnap},
    {"TweenRectScale", kScale, Unscaled | StartsAtFromWhenReversed | kCallsLast},
    {"TweenRectScale", kScale, StartsAtFromWhenReversed | kCallsLast, "isRealTimeScale='false'"},
    {"TweenRectScale_Revive", kScale, kRevives},
    {"TweenSlider", kSlider, CallsBack | AfterHalt, kOnEnable},
    {"TweenLabel_Alpha", kLabel, NoReverse, kOnEnable},
    {"TweenLabel_Alpha", kLabel, NoReverse | StaysEnabled, "isOnEnable='true' isOnlyDisableObject='true'"},
    {"TweenLabel_FontSize", kFontSize, NoReverse, kOnEnable},
    {"TweenLabel_Alpha_Revive", kLabel, kRevives},
    {"TweenPos", kPosition, 0},
    {"TweenPos_Revive", kPosition, kRevives},
    {"TweenCamPos", kPosition, CallsBack | Once, kOnEnable},
    {"TweenCamZoom", kCamera, CallsBack | AfterHalt | Once, kOnEnable},
    {"TweenRotation", kRotation, StartsAtFromWhenReversed | CallsBack | Once, kOnEnable},
    {"TweenScale", kScale, StartsAtFromWhenReversed | CallsBack},
    {"TweenSprite_Alpha", kSprite, Unscaled | StaysEnabled | CallsBack | AfterHalt, "isOnEnableTween='true'"},
};

const Member kPingPongs[] = {
    {"TweenAlpha_Canvas_PingPong", kGroup, EasesOut | FinishDeactivates | NamesAlphas},
    {"TweenLabel_Alpha_PingPong", kLabel, EasesOut | FinishDeactivates | NamesAlphas},
    {"TweenSprite_Alpha_PingPong", kSprite, EasesOut | FinishDeactivates | NamesAlphas},
    {"TweenColor_Img_PingPong", kImage, EasesOut | FinishDeactivates},
    {"TweenRectScale_PingPong", kScale, EasesOut | FinishDeactivates},
    {"TweenMaterial_PingPong", kMaterial, FinishDeactivates, "KeyName='_Grey'"},
    {"TweenRectPos_PingPong", kPosition, EasesOut},
    {"TweenPos_PingPong", kPosition, EasesOut},
    {"TweenPos_PingPong", kPosition, Unscaled | EasesOut, "isUnscaledTime='true'"},
    {"TweenScale_PingPong", kScale, Unscaled, "isUnscaledTime='true'"},
    {"TweenSprite_Color_PingPong", kSpriteColor, 0},
};

class TweenMembersTest : public EngineTest {
protected:
    void Make(const Member& member, const std::string& fields) {
        // Brings the time scale back to normal between rows. ExpectClockAndCurve leaves it at a
        // half, and the reversed run that follows expects a full sixteenth of progress from one
        // frame.
        RestartEngine();
        subject = &member.subject;
        const bool alphas = member.traits & NamesAlphas;
        // The isAlreadyfrom attribute puts the start value on the target during the build, so
        // Progress has a defined reading before any frame runs.
        object = Build(fmt::format("<object>{}<{} {}='{}' {}='{}' isAlreadyfrom='true' {} {}/></object>",
                                   subject->target, member.name, alphas ? "StartAlpha" : "from", subject->from,
                                   alphas ? "EndAlpha" : "to", subject->to, member.fields, fields));
    }
    float Progress() const { return subject->read(*object); }

    // Half a second at half speed, of a run of one second.
    void ExpectClockAndCurve(const Member& member) {
        // Has to come after Make, whose restart would undo it.
        Service<FrameClock>().SetTimeScale(0.5f);
        RunSeconds(0.5f, kSixteenthTick);
        // Half a real second is 0.5 of the run on real time and 0.25 on scaled time. Eased out,
        // these become 0.75 and 0.4375, so the four combinations of clock and curve give four
        // different readings.
        const float progress = member.traits & Unscaled ? 0.5f : 0.25f;
        EXPECT_NEAR(Progress(), member.traits & EasesOut ? progress * (2 - progress) : progress, 1e-4);
    }

    const Subject* subject = nullptr;
    Ref<Object> object;
};

TEST_F(TweenMembersTest, OneShotsHaveTheirClockCurveAndStartValue) {
    for (const Member& member : kOneShots) {
        SCOPED_TRACE(member.name);
        Make(member, "");
        ExpectClockAndCurve(member);

        if (member.traits & NoReverse) {
            EXPECT_THROW(Make(member, "isRevers='true'"), Error);
            continue;
        }
        // The explicit linear curve overrides an ease-out default, so one frame means the same
        // change for all the rows.
        Make(member, "isRevers='true' curve='linear'");
        EXPECT_EQ(Progress(), member.traits & StartsAtFromWhenReversed ? 0 : 1);
        RunFrames(1, kSixteenthTick);
        // One frame gives 15/16 whichever value was shown first. A member that showed its from
        // value therefore jumps from 0 to 0.9375.
        EXPECT_NEAR(Progress(), 1 - kSixteenthTick, 1e-4);
    }
}

TEST_F(TweenMembersTest, OneShotsTakeTheirEndStepsInTheirOwnOrder) {
    for (const Member& member : kOneShots) {
        SCOPED_TRACE(member.name);
        // The curve stops halfway, which tells a snap from the last blend.
        Make(member, "duration='0.125' curve='0 0, 1 0.5'");
        OneShot& tween = *object->Get<OneShot>();
        unsigned seen = 0;
        // A row does not say which of the three callbacks its member uses, so all get the same
        // function. If none is called, seen stays 0.
        tween.Action_End = tween.OnCompleteTween = tween.FinishedAction = [&] {
            // Plain assignment clears what an earlier call may have left, and the checks below
            // then add the state at this moment.
            seen = CallsBack;
            if (Progress() != 1) seen |= BeforeSnap;
            if (!tween.isTween) seen |= AfterHalt;
            if (!tween.Enabled()) seen |= AfterDisable;
        };
        RunFrames(2, kSixteenthTick);
        EXPECT_TRUE(tween.isTween) << "the end steps wait a frame";
        RunFrames(1, kSixteenthTick);

        // One emptied field is enough, since a member is expected to clear just the callback that
        // it uses.
        if (!tween.Action_End || !tween.OnCompleteTween || !tween.FinishedAction) seen |= Once;
        // The mask drops the traits that have checks of their own, such as the clock, the curve
        // and StaysEnabled.
        EXPECT_EQ(seen, member.traits & (kCallsLast | BeforeSnap | Once));
        EXPECT_EQ(Progress(), member.traits & NoSnap ? 0.5f : 1);
        EXPECT_EQ(tween.Enabled(), (member.traits & StaysEnabled) != 0);
        EXPECT_FALSE(tween.isTween);
    }
}

TEST_F(TweenMembersTest, PingPongsHaveTheirClockCurveAndFinish) {
    for (const Member& member : kPingPongs) {
        SCOPED_TRACE(member.name);
        const bool deactivates = member.traits & FinishDeactivates;
        // The two attributes ask for different finishes: one deactivates the object, the other
        // just disables the component.
        Make(member, deactivates ? "isOneShotActivate='true'" : "isOneShot='true'");
        ExpectClockAndCurve(member);

        Service<FrameClock>().SetTimeScale(1);
        // Three more seconds cover the way to the end and back, so the reading of 0 means that the
        // tween is back at its start and has not begun another round.
        RunSeconds(3, kSixteenthTick);
        EXPECT_EQ(Progress(), 0);
        EXPECT_EQ(object->Active(), !deactivates);
        // A member that deactivates its object leaves itself enabled, so it is ready when the
        // object is activated again.
        EXPECT_EQ(object->Get<TweenComponent>()->Enabled(), deactivates);
    }
}

TEST_F(TweenMembersTest, PunchesHaveTheirPeaksClockAndStart) {
    // Holds the two peaks, the length in the tween's own time, and whether the scale sets out from
    // the object's current value or from 1.
    struct Pattern {
        float first, second, seconds;
        bool fromCurrent;
    };
    const Pattern full{1.5f, 1.2f, 0.45f, false}, littlebit{1.25f, 1.1f, 0.45f, false}, brief{1.15f, 1, 0.25f, false},
        quick{1.1f, 1.05f, 0.29f, true}, veryLittle{1.05f, 1.025f, 0.29f, true};
    const std::pair<std::string, Pattern> punches[] = {
        {"TweenScale_Emphasis", full},
        {"TweenScale_Emphasis_Littlebit", littlebit},
        {"TweenScale_Emphasis_Quick", quick},
        {"TweenScale_Emphasis_VeryLittle", veryLittle},
        {"TweenScale_Emphasis_Short", brief},
        {"TweenRectScale_Emphasis", full},
        {"TweenRectScale_Emphasis_Littlebit", littlebit},
        {"TweenRectScale_Emphasis_Quick", quick},
        {"TweenRectScale_Emphasis_VeryLittle", veryLittle},
        {"TweenRectScale_Emphasis_Short", brief},
        {"TweenRectScale_RealTime_Emphasis_Quick", quick},
        {"TweenRectScale_RealTime_Emphasis_Short", brief},
        {"TweenRectScale_RealTime_Emphasis_VeryLittle", veryLittle},
    };
    // The steps are this fine so that the first frame stays near the starting scale and the
    // measured length is close to the true one.
    constexpr float kFine = 0.002f;
    Service<FrameClock>().SetTimeScale(0.5f);
    for (const auto& [name, pattern] : punches) {
        SCOPED_TRACE(name);
        // Half size separates the two kinds of start: a first reading near 0.5 means the current
        // scale, one near 1 a fixed start.
        object = Build("<object scale='0.5'><" + name + "/></object>");
        std::vector<float> scales;
        // The punch removes its own component when it is over, and that is what ends the loop.
        while (object->Get<TweenComponent>()) {
            RunFrames(1, kFine);
            scales.push_back(object->Scale().y);
        }
        // At half speed a punch of 0.45 seconds takes about 450 frames of 0.002; one on real time
        // needs half as many for the same length.
        const float speed = name.find("RealTime") != name.npos ? 1 : 0.5f;
        const auto firstPeak = std::ranges::max_element(scales);
        EXPECT_NEAR(scales.size() * kFine * speed, pattern.seconds, 0.012f);
        EXPECT_NEAR(scales.front(), pattern.fromCurrent ? 0.5f : 1, 0.03f);
        EXPECT_FLOAT_EQ(*firstPeak, pattern.first);
        // Finds the lowest point after the first peak, then the highest after that, so the slope
        // down from the first peak is not taken for the second. A brief punch has no second peak
        // and gives its resting scale of 1.
        EXPECT_FLOAT_EQ(*std::max_element(std::min_element(firstPeak, scales.end()), scales.end()), pattern.second);
        EXPECT_EQ(scales.back(), 1);
    }
}

}  // namespace
