/*
 * Follows touches and keys from the simulated device to the control or the input state they
 * affect. A logging control records its pointer events as words, so that a comparison covers their
 * order as well. Other tests ask which control lies under a point, watch a button's scale and
 * clicks, or read the down, held and up states frame by frame. Positions are in canvas units from
 * the centre.
 */
#include <array>

#include "engine/render/screen.h"
#include "engine/scene/frame_clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_router.h"
#include "support/touch_test.h"

namespace {

// Writes down each pointer event it gets, telling a release that ends a drag from a plain one.
class TouchLog final : public Control {
public:
    void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent& event) override { log += event.dragging ? "dragged-up " : "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }

    // Empties the log as it returns it, so the next check sees new events only.
    std::string Take() { return std::exchange(log, {}); }

private:
    std::string log;
};
// Lets the markup below create the control by its tag.
REGISTER_COMPONENT(TouchLog);

using PointerTest = TouchTest;

TEST_F(PointerTest, ATouchReachesWhatIsDrawnLastAndLetsItThrough) {
    // A cover at alpha 0 still blocks, while one that is inactive, scaled to nothing or sorted
    // below the button does not. The mask spans 75 to 125 in x, so the large dim inside it cannot
    // be touched at 0. The catcher spans 15 to 65, and its margin of 20 extends that to -5, over
    // the button's centre.
    const struct {
        const char* cover;
        bool reaches;
    } cases[] = {
        {R"(<image size="300"/>)", true},
        {R"(<image size="300" catchesTouches="true"/>)", false},
        {R"(<dim active="false"/>)", true},
        {R"(<dim><AlphaGroup alpha="0"/></dim>)", false},
        {R"(<dim><AlphaGroup blocksTouches="false"/></dim>)", true},
        {R"(<dim><Canvas sortingOrder="-1"/></dim>)", true},
        {R"(<dim scale="0"/>)", true},
        {R"(<object size="50" pos="100,0"><Mask/><dim size="900"/></object>)", true},
        {R"(<object size="50" pos="40,0"><TouchCatcher touchMargin="20"/></object>)", false},
    };
    for (const auto& [cover, reaches] : cases) {
        Show(std::string(R"(<button name="Ok"/>)") + cover);
        EXPECT_EQ(ControlAt(Service<Screen>().CanvasToScreen({})) == Named<Button>("Ok").Get(), reaches) << cover;
    }
}

TEST_F(PointerTest, EachFingerStaysWithTheControlItPressed) {
    Service<Screen>().Resize(1024, 768);
    Show(
        R"(<object name="A" size="100"><TouchLog/></object><object name="B" size="100" pos="300,0"><TouchLog/></object>)");
    const Ref<TouchLog> a = Named<TouchLog>("A");
    const Ref<TouchLog> b = Named<TouchLog>("B");

    Press({0, 0}, 0);
    // The new press first ends the old one, so A gets its up and exit but no click.
    Tap("B");  // The same finger again: its release was lost.
    EXPECT_EQ(a->Take(), "enter down up exit ");
    EXPECT_EQ(b->Take(), "enter down up click exit ");

    Press({0, 0}, 0);
    Press({300, 0}, 1);
    Release({300, 0}, 1);
    EXPECT_EQ(b->Take(), "enter down up click exit ");
    // Finger 0 pressed A and lets go over B. A still gets the release, after its exit and without
    // a click, while B sees the finger only pass.
    Release({300, 0}, 0);
    EXPECT_EQ(a->Take(), "enter down exit up ");
    EXPECT_EQ(b->Take(), "enter exit ");
}

TEST_F(PointerTest, AReleaseReachesAHiddenControlAndSurvivesADestroyedOne) {
    Show(R"(<object name="A" size="100"><TouchLog/></object>)");
    Press({});
    // Hiding the pressed control must not cost it the release, or it would stay pressed; the click
    // is dropped.
    Named("A")->SetActive(false);
    Release({});
    EXPECT_EQ(Named<TouchLog>("A")->Take(), "enter down up exit ");

    Named("A")->SetActive(true);
    Press({});
    // The finger's later events must cope with the pressed control being gone. Nothing is left to
    // read, so getting through them is the check.
    Named("A")->Destroy();
    Move({5, 5});
    Release({});
}

TEST_F(PointerTest, ADragInAListCancelsTheClickButATrembleDoesNot) {
    Show(R"(<scroll size="400"><object name="A" size="400,900"><TouchLog/></object></scroll>)");
    // Four steps of 2 make 8 units, which still counts as a tap; the 32 units further down turn
    // into a drag and lose the click.
    Release(Drag({}, {0, 2}, 4));
    EXPECT_EQ(Named<TouchLog>("A")->Take(), "enter down up click exit ");
    Release(Drag({}, {0, 8}, 4));
    EXPECT_EQ(Named<TouchLog>("A")->Take(), "enter down dragged-up exit ");
}

TEST_F(PointerTest, AButtonShrinksWhilePausedAndClicksOnlyWhenUsable) {
    Show(R"(<object name="Ok" size="200" scale="-2,2"><Button/></object>)");
    const Ref<Button> button = Named<Button>("Ok");
    int clicks = 0;
    button->onClick.Add(button.Get(), [&] { ++clicks; });
    Service<FrameClock>().SetTimeScale(0);

    // The button reaches 200 from the centre, but only 188 once shrunk by the factor 0.94. The
    // finger at 198 is then outside the smaller shape, and its release has to click all the same.
    Press({198, 0});
    RunFrames(5);
    // The shrinking multiplies the button's own scale, so the mirrored x stays negative, and it
    // runs although the time scale is 0.
    EXPECT_FLOAT_EQ(button->Owner().Scale().x, -1.88f);
    Release({198, 0});
    RunFrames(10);
    EXPECT_EQ(button->Owner().Scale(), Vec2(-2, 2));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, KeysAndThePrimaryPointerHoldTheirStateForOneFrame) {
    const Input& input = Service<Input>();
    Send(KeyEvent{Key::K});
    EXPECT_TRUE(input.KeyDown(Key::K));
    // A repeated press of a key that is held counts as held, not as pressed anew.
    Send(KeyEvent{Key::K});
    EXPECT_TRUE(input.KeyHeld(Key::K) && !input.KeyDown(Key::K));
    Send(KeyEvent{Key::K, false});
    EXPECT_TRUE(input.KeyUp(Key::K) && !input.KeyHeld(Key::K));
    EXPECT_EQ(KeyNamed("RightControl"), Key::RightControl);

    // The first finger down becomes the primary pointer whatever its number, and a tap by another
    // finger leaves its state alone.
    Press({}, 3);
    EXPECT_TRUE(input.PointerDown());
    Tap(Vec2{50, 50});
    EXPECT_TRUE(input.PointerHeld() && !input.PointerUp());
    Release({}, 3);
    EXPECT_TRUE(input.PointerUp());
}

TEST_F(PointerTest, AKeyTappedBetweenTwoFramesIsHeldForOneFrame) {
    const Input& input = Service<Input>();
    const auto state = [&](Key key) { return std::array{input.KeyDown(key), input.KeyHeld(key), input.KeyUp(key)}; };
    using State = std::array<bool, 3>;  // Down, held, up.

    // Two taps of K and one of J in the same frame, and L held throughout.
    for (const KeyEvent event : {KeyEvent{Key::L}, KeyEvent{Key::K}, KeyEvent{Key::J}, KeyEvent{Key::K, false},
                                 KeyEvent{Key::J, false}, KeyEvent{Key::K}, KeyEvent{Key::K, false}}) {
        // Post only queues the event; the frames run below take it up.
        Service<Input>().Post(event);
    }
    RunFrames(1);
    EXPECT_EQ(state(Key::K), (State{true, true, false}));
    EXPECT_EQ(state(Key::J), (State{true, true, false}));
    EXPECT_EQ(state(Key::L), (State{true, true, false}));
    // L, K and J are pressed in the first frame. K's second press waits, because a key's release
    // is put off to the frame after its press.
    EXPECT_EQ(input.Typing().size(), 3) << "the second tap's press is typed with its frame";

    RunFrames(1);
    EXPECT_EQ(state(Key::K), (State{true, true, true})) << "the first release and the second press";
    EXPECT_EQ(state(Key::J), (State{false, false, true}));
    EXPECT_EQ(state(Key::L), (State{false, true, false}));

    RunFrames(1);
    EXPECT_EQ(state(Key::K), (State{false, false, true}));
    RunFrames(1);
    EXPECT_EQ(state(Key::K), (State{false, false, false}));
}

}  // namespace
