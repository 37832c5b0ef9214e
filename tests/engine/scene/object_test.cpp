/*
 * Plays frames through small components and compares what they and their objects did with exact
 * expectations. Recorder appends a line to the shared list for every hook it receives, and
 * TakeCalls hands that list over and empties it, so an expectation covers just what happened since
 * the one before. Objects come either from code or from XML passed to Build, and RunFrames or
 * RunSeconds then moves time on. Frame lengths are chosen by how many steps fit into them: none in
 * 0.001 seconds, one in 0.025, two in 0.045.
 */
#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "engine/render/presentation.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("order", order);
        field("peers", peers);
    }
    int Order() const override { return order; }

    int order = 0;
    std::vector<Ref<Recorder>> peers;
    Callback onFrame;

private:
    void Note(const char* hook) { calls.push_back(Owner().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    // The note comes first, so the hook is on record even when the callback throws or destroys its
    // own object.
    void OnFrame() override { Note("frame"), RunIfSet(onFrame); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Recorder);

class Look final : public Recorder {
    bool OnlyShows() const override { return true; }
};

// Moves by 1 a step, so that the x position counts the steps taken.
class Walker : public Component {
    void OnStep() override { Owner().SetLocalPosition(Owner().LocalPosition() + Vec2{1, 0}); }
};

class ObjectTest : public EngineTest {
protected:
    // The list is global and outlives a test, so what an earlier one left has to go.
    ObjectTest() { calls.clear(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(ObjectTest, HooksRunInTheFramesOrderAndDestructionWaitsForItsEnd) {
    const Ref<Recorder> recorder = Object::Create("a")->Add<Recorder>();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable"));

    // Destroyed in the middle of its frame, the object still gets its late hook; disable and
    // destroy follow, after which the reference tests false and throws when used.
    recorder->onFrame = [&] { recorder->Owner().Destroy(); };
    RunFrames(1, 0.045f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "a.step", "a.step", "a.frame", "a.late", "a.disable", "a.destroy"));
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->Order(), Error);
}

TEST_F(ObjectTest, DeclaredOrderBeatsAgeAndInactiveObjectsWaitToBeCreated) {
    // Hooks of creation run down the tree, a before b, but in the frame b with order 0 goes ahead
    // of the older a with order 5. The inactive c gets no hook at all.
    const Ref<Object> root = Build(R"(<object name="a"><Recorder order="5"/>
        <object name="b"><Recorder/></object><object name="c" active="false"><Recorder/></object></object>)");
    RunFrames(1, 0.001f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "b.start", "a.start",
                                         "b.frame", "a.frame", "b.late", "a.late"));
    // Waking c creates and enables it at once. No frame follows, so it is disabled without ever
    // having started, and disabling goes down the tree again, whatever the order.
    root->Find("c")->SetActive(true);
    root->SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("c.create", "c.enable", "a.disable", "b.disable", "c.disable"));
}

TEST_F(ObjectTest, AnExceptionEndsOnlyItsHook) {
    // The error names component and object, and b, whose turn comes later, still gets its frame.
    Object::Create("a")->Add<Recorder>()->onFrame = [] { throw Error("broken"); };
    Object::Create("b")->Add<Recorder>();
    RunFrames(1, 0.001f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Recorder on a: broken"));
    EXPECT_THAT(TakeCalls(), testing::Contains("b.frame"));
}

TEST_F(ObjectTest, WhatOnlyShowsGetsNoStepsOrFramesWhereNobodyWatches) {
    Service<Presentation>().SetSeen(false);
    Object::Create("a")->Add<Look>();
    Object::Create("b")->Add<Recorder>();
    RunFrames(1, 0.025f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start", "b.step",
                                         "b.frame", "b.late"));

    // The Look on a stays without steps and frames even now, while the one on c, created after the
    // change, gets them: being seen later does not wake what started unseen.
    Service<Presentation>().SetSeen(true);
    Object::Create("c")->Add<Look>();
    RunFrames(1, 0.025f);
    EXPECT_THAT(TakeCalls(), ElementsAre("c.create", "c.enable", "c.start", "b.step", "c.step", "b.frame", "c.frame",
                                         "b.late", "c.late"));
}

TEST_F(ObjectTest, ACopyRemapsReferencesInsideItAndKeepsThoseOutside) {
    // In the copy, "inner" must mean the copied child, while "outer", which lies beyond the copied
    // row, must remain the original.
    const Ref<Object> root = Build(R"(<object><object name="outer"><Recorder/></object>
        <object name="row"><Recorder peers="inner outer"/><object name="inner"><Recorder/></object></object></object>)");
    const Ref<Object> copy = root->Find("row")->Clone(root);
    EXPECT_THAT(copy->Get<Recorder>()->peers,
                ElementsAre(copy->Find("inner")->Get<Recorder>().Get(), root->Find("outer")->Get<Recorder>().Get()));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchorsAndHalfTurnsMirror) {
    const Ref<Object> root = Build(R"(<object size="200,100">
        <object name="bar" anchor="top-fill" size="0,20" inset="10,0,30,0"/>
        <object name="mirror" turn="0,180" pos="5,0"><object name="hand" pos="2,3"/></object></object>)");
    // The root spans -100 to 100 by -50 to 50. Insets of 10 and 30 leave -90 to 70 across, and a
    // height of 20 hangs from the top edge: 30 to 50.
    EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{{-90, 30}, {70, 50}}));
    root->SetSize({400, 200});
    EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{{-190, 80}, {170, 100}}));

    const Ref<Object> hand = root->Find("mirror/hand");
    // The half turn flips x: 5 - 2 = 3. Under the unturned root the hand has to take over that
    // turn itself, so its point 1 to the right lands at 3 - 1 = 2.
    EXPECT_EQ(hand->Position(), Vec2(3, 3));
    hand->SetParent(root, Keep::World);
    EXPECT_EQ(hand->LocalPosition(), Vec2(3, 3));
    EXPECT_EQ(hand->ToWorld({1, 0}), Vec2(2, 3));
}

TEST_F(ObjectTest, SlowMotionThinsOutStepsButIsDrawnEvenly) {
    const Ref<Object> object = Object::Create("walker");
    object->SetInterpolated(true);
    object->Add<Walker>();
    // A tenth of 1.1 seconds is 0.11, room for five whole steps. Position moves by those, whereas
    // the drawn transform has to advance by the same fraction of a step in every frame.
    Service<FrameClock>().SetTimeScale(0.1f);
    RunSeconds(1.1f);
    EXPECT_EQ(object->Position().x, 5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = object->DrawnTransform().origin.x;
        RunFrames(1);
        EXPECT_NEAR(object->DrawnTransform().origin.x - before, 0.1f * kFrame / FrameClock::kStepSeconds, 1e-3);
    }
}

TEST_F(ObjectTest, ScenesLoadAloneOrOnTopAndABrokenOneChangesNothing) {
    Scenes& scenes = Service<Scenes>();
    Service<Resources>().Override("Scenes/A.xml", R"(<scene><object name="a"/><object name="kept"/></scene>)");
    Service<Resources>().Override("Scenes/B.xml", R"(<scene><object name="b"/></scene>)");
    Service<Resources>().Override("Scenes/Broken.xml", "<scene>\n<object><Nothing/></object></scene>");
    scenes.Load("A");
    scenes.Load("B", LoadMode::Additive);
    scenes.Load("Broken");
    RunFrames(1);
    EXPECT_THAT(scenes.Loaded(), ElementsAre("A", "B"));
    EXPECT_THAT(TakeErrors(), ElementsAre("task: Scenes/Broken.xml:2: unknown component <Nothing>"));

    const Ref<Object> a = scenes.Find("a");
    // The kept object belongs to A, yet has to survive A's removal when B is loaded alone.
    scenes.KeepAcrossLoads(*scenes.Find("kept"));
    scenes.Load("B");
    RunFrames(1);
    EXPECT_THAT(scenes.Loaded(), ElementsAre("B"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(scenes.Find("kept"));
}

}  // namespace
