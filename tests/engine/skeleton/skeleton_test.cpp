/*
 * Reads one small rig from XML and checks the pose and pictures that a figure makes of it. Play
 * and Queue choose clips, Advance moves time on, and Angle, Pictures and BoneTransform read the
 * outcome back. Every test gets a figure of its own, so clips, skins and slots set in one do not
 * reach the next. The expected numbers follow from the keys, mix times and bone offsets in the rig
 * text, so a change there has to be traced through the tests that use it.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An ease belongs to the key that it leads to, and a key speaks just for the bones and switches it
// names: "held" says nothing about the hair, and "rest" nothing at all.
constexpr std::string_view kBody = R"(<rig>
  <bone name="target" at="0 -20"/>
  <bone name="hip"><bone name="knee" at="0 -10"><bone name="ankle" at="0 -10"/></bone></bone>
  <bone name="arm"/><bone name="hair" lag="0.5"/><bone name="cape" follows="arm" share="0.5"/>
  <reach end="ankle" target="target"/>
  <switch name="order" initial="normal"/><switch name="grip" initial="0"/>
  <layer name="back"><slot name="hand" bone="arm" shows="hand" variedBy="grip" widens="true"/></layer>
  <layer name="front">
    <slot name="hair" bone="hair" tuckedBy="hat"/><slot name="hat" bone="hair"/><slot name="number" bone="arm" legible="true"/>
  </layer>
  <order name="normal">back front</order><order name="turned">front back</order>
  <skin>
    <attachment name="hand_0" picture="pale 0"/><attachment name="hand_1" picture="pale 1"/><attachment name="cap" picture="cap"/>
    <attachment name="bun" picture="bun"/><attachment name="bun_tucked"/>
  </skin>
  <skin name="dark" build="2"><attachment name="hand_0" picture="dark 0"/></skin>
  <clip name="rest" mix="0.5"><key/></clip>
  <clip name="raise" mix="0.5"><key t="0"/><key t="1" ease="linear" arm="100" hair="100"/></clip>
  <clip name="held" mix="0.5"><key arm="40"/></clip>
  <clip name="wound" mix="0.5"><key arm="340"/></clip>
  <clip name="swing"><key t="0"/><key t="1" ease="snap" arm="100" grip="1" order="turned"/><key t="2" ease="settle" arm="200"/></clip>
  <clip name="sway" cycle="4"><key t="0"/><key t="1" arm="10"/><key t="3" arm="-10"/></clip>
  <clip name="step"><key t="0" target="8 -12 30"/><key t="1" target="0 -50 0"/></clip>
</rig>)";

class SkeletonTest : public testing::Test {
protected:
    // Static and apart from the figure, so that a faulty rig can be read by itself. The name given
    // here is the one that error messages begin with.
    static std::shared_ptr<const Rig> Read(std::string_view xml) {
        auto rig = std::make_shared<Rig>();
        rig->Read("test.xml", xml);
        return rig;
    }

    int BoneNamed(std::string_view name) const { return figure.FindBone(name).value(); }
    float Angle(std::string_view bone = "arm") const { return figure.BoneRotation(BoneNamed(bone)); }

    // Lists pictures from back to front. A slot that is empty, tinted clear or holding an
    // attachment without a picture adds nothing.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        for (const Skeleton::Piece& piece : figure.Pieces(false))
            names.push_back(figure.GetRig().pictures[piece.picture]);
        return names;
    }

    Skeleton figure{Read(kBody)};
};

TEST_F(SkeletonTest, ClipsEaseLoopAndHold) {
    struct Case {
        const char* clip;
        bool loop;
        float time;
        const char* bone;
        float angle;
    };
    // With a lag of 0.5 the hair shows at 0.75 what the arm had at 0.25, and in a loop at 0.25 it
    // reaches back round the end to 0.75. The cape takes half of the arm's 50. The sway's cycle of
    // 4 outlasts its last key at 3, so 3.5 lies halfway back to the first key and 4.5 wraps to
    // 0.5; 6.25 instead of 5 there shows that a key without an ease is not linear.
    const Case cases[] = {
        {"raise", false, 0.25f, "arm", 25},  {"raise", false, 7, "arm", 100},    {"raise", true, 2.25f, "arm", 25},
        {"raise", false, 0.75f, "hair", 25}, {"raise", true, 0.25f, "hair", 75}, {"raise", false, 0.5f, "cape", 25},
        {"swing", false, 0.5f, "arm", 25},   {"swing", false, 1.5f, "arm", 175}, {"sway", true, 4.5f, "arm", 6.25f},
        {"sway", true, 3.5f, "arm", -6.25f},
    };
    for (const Case& expected : cases) {
        // Without the stop, the next clip would fade in from the previous case's pose and early
        // times would show a blend of the two.
        figure.Stop();
        figure.Play(expected.clip, expected.loop);
        figure.Advance(expected.time);
        EXPECT_NEAR(Angle(expected.bone), expected.angle, 1e-3) << expected.clip << " at " << expected.time;
    }
}

TEST_F(SkeletonTest, AnInterruptedFadeGoesOnWithoutAJumpAndTurnsTheShortWay) {
    figure.Play("held", true);
    // The first clip has nothing to fade from, so its own mix of 0.5 is not used.
    EXPECT_EQ(figure.Playing()->mixDuration, 0);
    figure.Advance(1);
    figure.Play("rest", true);
    figure.Advance(0.25f);
    EXPECT_FLOAT_EQ(Angle(), 20);

    figure.Play("raise", true);
    figure.Play("wound", true);
    // The angle may come back a full turn off; the remainder brings it within 180 either way
    // before comparing.
    EXPECT_FLOAT_EQ(std::remainder(Angle(), 360), 20);
    EXPECT_EQ(figure.Playing()->mixDuration, 0.5f);
    figure.Advance(0.25f);
    // Meanwhile the fade from "held" to "rest" has run out at 0. Halfway from 0 to 340 the short
    // way is -10, thus 350, where the long way would give 170. "raise" was replaced before any
    // time passed and leaves no trace.
    EXPECT_FLOAT_EQ(Angle(), 350);
}

TEST_F(SkeletonTest, QueuedClipsFollowEachEndUnlessAnotherIsPlayed) {
    figure.Play("sway", true);
    // One second into its second round, the sway ends at 8. At 7.9 it still plays; at 9.25 "raise"
    // has had its whole second from 8 to 9, and "held" is 0.25 in. A single Advance must therefore
    // pass right through a clip.
    figure.Advance(5);
    figure.Queue("raise", false);
    figure.Queue("held", true);
    figure.Advance(2.9f);
    EXPECT_EQ(figure.ClipName(), "sway");
    figure.Advance(1.35f);
    EXPECT_EQ(figure.ClipName(), "held");
    EXPECT_NEAR(figure.Playing()->time, 0.25f, 1e-4);

    // Playing a clip drops what was queued, so "raise" is still held long after its end.
    figure.Queue("rest", true);
    figure.Play("raise", false);
    figure.Advance(9);
    EXPECT_EQ(figure.ClipName(), "raise");
}

TEST_F(SkeletonTest, HigherTracksAndOverridesWinOnlyWhereTheySpeak) {
    figure.Play("raise", false);
    // On the higher track "held" sets the arm alone, so the hair keeps the 100 of the track below.
    // A rotation set by hand outranks both and lasts through later advances.
    figure.Play("held", true, 1);
    figure.Advance(2);
    EXPECT_EQ(Angle(), 40);
    EXPECT_EQ(Angle("hair"), 100);

    figure.SetBoneRotation(BoneNamed("arm"), -10);
    figure.Advance(1);
    EXPECT_EQ(Angle(), -10);
}

TEST_F(SkeletonTest, ALegBendsForwardsToItsTargetAndStraightensWhenThatIsTooFar) {
    figure.Play("step", false);
    const Affine ankle = figure.BoneTransform(BoneNamed("ankle"));
    EXPECT_LT(Distance(ankle.origin, {8, -12}), 1e-3);
    EXPECT_NEAR(AngleOf(ankle.x), 30, 1e-3);
    // Two bones of 10 reach the target, about 14.4 away, with the knee at x of about 9.8 or -1.8;
    // forwards is the first. The 30 degrees come from the target's key.
    EXPECT_GT(figure.BoneTransform(BoneNamed("knee")).origin.x, 8);

    figure.Advance(1);
    // A target 50 below is out of reach for a leg of 20, so the ankle stops at -20 on the straight
    // line towards it.
    EXPECT_LT(Distance(figure.BoneTransform(BoneNamed("ankle")).origin, {0, -20}), 1e-3);
}

TEST_F(SkeletonTest, SlotsShowWhatSkinSwitchAndHatCallFor) {
    figure.SetAttachment("hair", "bun");
    EXPECT_THAT(Pictures(), ElementsAre("pale 0", "bun"));
    figure.SetSkin("dark");
    // The hat turns "bun" into "bun_tucked", which has no picture. The dark skin has no cap of its
    // own and falls back on the unnamed skin.
    figure.SetAttachment("hat", "cap");
    EXPECT_THAT(Pictures(), ElementsAre("dark 0", "cap"));

    figure.ClearSlot("hat");
    figure.Play("swing", false);
    figure.Advance(1);
    // The key at 1 switches the grip, so "hand_1" shows, in pale since the dark skin lacks it, and
    // the turned order puts the front layer first.
    EXPECT_THAT(Pictures(), ElementsAre("bun", "pale 1"));
    EXPECT_EQ(figure.ShownAttachment("hand"), "hand_1");

    figure.SetSlotTint("hair", kClear);
    EXPECT_THAT(Pictures(), ElementsAre("pale 1"));
    EXPECT_THROW(figure.SetAttachment("hat", "crown"), Error);
}

// What each set of switches draws is kept, and must not outlive a change to the slots.
TEST_F(SkeletonTest, SwitchesFlippedBackAndForthShowWhatTheSlotsHoldNow) {
    figure.SetAttachment("hair", "bun");
    const auto swingThenRest = [&] {
        figure.Play("swing", false);
        figure.Advance(1);
        std::vector<std::string> seen = Pictures();
        // "rest" names no switches, so they return to their initial values; a second is enough to
        // outlast its mix of 0.5.
        figure.Play("rest", false);
        figure.Advance(1);
        seen.push_back("|");
        std::ranges::copy(Pictures(), std::back_inserter(seen));
        return seen;
    };
    EXPECT_THAT(swingThenRest(), ElementsAre("bun", "pale 1", "|", "pale 0", "bun"));
    figure.SetAttachment("hat", "cap");
    EXPECT_THAT(swingThenRest(), ElementsAre("cap", "pale 1", "|", "pale 0", "cap"));
    figure.SetSkin("dark");
    // A hat tinted clear is still worn: it is not drawn itself, yet the hair stays tucked and
    // vanishes with it.
    figure.SetSlotTint("hat", kClear);
    EXPECT_THAT(swingThenRest(), ElementsAre("pale 1", "|", "dark 0"));
}

TEST_F(SkeletonTest, BuildWidensAndOnlyLetteringResistsMirroring) {
    figure.SetSkin("dark");
    figure.SetAttachment("number", "cap");
    const std::vector<Skeleton::Piece> pieces = figure.Pieces(true);
    // The hand widens with the dark skin's build of 2. The number does not, and its -1 cancels the
    // mirroring so that it stays readable.
    EXPECT_EQ(pieces.front().transform.x.x, 2);
    EXPECT_EQ(pieces.back().transform.x.x, -1);
}

TEST_F(SkeletonTest, MistakesInARigNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<clip name="a"><key leg="3"/></clip>)", "\"leg\" is neither a bone nor a switch"},
        {R"(<clip name="a"><key arm="3x"/></clip>)", "\"3x\" is no number"},
        {R"(<clip name="a"><key t="1"/><key t="1"/></clip>)", "keys come in order of time"},
        {R"(<clip name="a"><key pose="b"/></clip>)", "unknown pose \"b\""},
        {R"(<layer name="a"><slot name="b" bone="leg"/></layer>)", "unknown bone \"leg\""},
        {R"(<reach end="arm" target="arm"/>)", "the end needs two bones"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([xml = fmt::format("<rig><bone name='arm'/>\n{}</rig>", line)] { Read(xml); },
                    ThrowsMessage<Error>(HasSubstr(fmt::format("test.xml:2: {}", message))));
    }
}

}  // namespace
