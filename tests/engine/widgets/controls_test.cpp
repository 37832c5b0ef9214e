/*
 * Works the toggles, slider, scroll view and text input through simulated touches, wheel turns,
 * keys and typed text. Each test shows markup, finds the controls by name, sends input, and then
 * reads either the control's value or the position of its parts. Motion that goes on after the
 * input, such as coasting or springing back, needs frames to run before it is checked.
 */
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "support/touch_test.h"

namespace {

class ControlsTest : public TouchTest {
protected:
    void Hit(Key key) {
        Send(KeyEvent{key});
        Send(KeyEvent{key, false});
    }

    // 1000 of content in a view of 400.
    Ref<ScrollView> ShowScrollView() {
        Show(R"(<scroll size="400" spacing="0" padding="0">
                  <repeat count="10"><object name="Row$i" size="100"/></repeat>
                </scroll>)");
        return Named<ScrollView>("Scroll");
    }
    // Runs from 0 at the top to 1000 - 400 = 600 at the end, and beyond either while a finger
    // pulls.
    float Scrolled() const { return Named("Content")->AnchoredPosition().y; }
};

TEST_F(ControlsTest, TabsExcludeEachOtherAndALoneToggleFlips) {
    Show(R"(<tabs><tab name="A" isOn="true"/><tab name="B"/></tabs><toggle name="C" pos="0,200"/>)");
    std::string log;
    for (const std::string name : {"A", "B", "C"}) {
        // The name is captured by value, since the loop's copy is gone by the time the handler
        // runs.
        Named<Toggle>(name)->onChange.Add(canvas, [&log, name](bool on) { log += name + (on ? "+" : "-"); });
    }
    // A is on already and stays silent, as does B at its second tap. Switching tabs reports the
    // one going off before the one coming on.
    for (const char* name : {"A", "B", "B", "C", "C"}) Tap(name);
    EXPECT_EQ(log, "A-B+C+C-");
    EXPECT_TRUE(Named("B")->Find("On")->Active());
    EXPECT_FALSE(Named("A")->Find("On")->Active());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerBeyondItsEnds) {
    Show(R"(<slider size="432,88" minValue="10" maxValue="20"/>)");
    const Ref<Slider> slider = Named<Slider>("Slider");
    Press({100, 0});
    // The handle's centre travels 400 of the 432 units, from -200 to 200, so 100 is three quarters
    // of the way: 10 + 0.75 * 10 = 17.5.
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    EXPECT_FLOAT_EQ(Named("Handle")->Position().x, 100);
    EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.75f);
    // The press keeps hold of the slider far outside it: x is clamped to the low end and y does
    // not count.
    Move({-800, 300});
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, AScrollViewFollowsADragCoastsAndSpringsBack) {
    const Ref<ScrollView> view = ShowScrollView();
    Vec2 finger = Drag({}, {0, 20}, 5);
    EXPECT_FLOAT_EQ(Scrolled(), 100);
    // The rest before the release lets the finger's speed die away, so that nothing is left to
    // coast on.
    RunSeconds(0.5f);
    Release(finger);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Scrolled(), 100) << "a finger that rested throws nothing";

    Release(Drag({}, {0, 30}, 5));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Scrolled(), 600);

    // The content is at its end already, so of the finger's 450 units only a part shows as
    // overscroll, which the release then takes back.
    finger = Drag({}, {0, 30}, 15);
    EXPECT_GT(Scrolled(), 640);
    EXPECT_LT(Scrolled(), 750);
    Release(finger);
    RunSeconds(1);
    EXPECT_EQ(view->Progress(), 1);
}

TEST_F(ControlsTest, AScrollViewMovesByWheelScrollbarAndCode) {
    const Ref<ScrollView> view = ShowScrollView();
    Wheel({}, -2);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 2 * kWheelStep, 0.01f);
    // Nine steps up are more than the two scrolled down, so the movement stops at the top.
    Wheel({}, 9);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    Release(Drag(Named("Thumb")->WorldRect().Centre(), {0, -100}, 4));
    EXPECT_EQ(view->Progress(), 1);

    // Row4's centre lies 450 below the top, which takes a scroll of 450 - 200 = 250. That is
    // within 0 to 600, so no end keeps the row off the centre, and no frame is needed.
    view->CentreOn(*Named("Row4"));
    EXPECT_NEAR(Named("Row4")->Position().y, 0, 0.01f);
}

TEST_F(ControlsTest, ATextFieldEditsByCharacterWithinItsLimit) {
    Show(R"(<input maxLength="4"/>)");
    const Ref<TextInput> input = Named<TextInput>("Input");
    Send(TextEvent{"x"});
    EXPECT_EQ(input->Text(), "");

    Tap("Input");
    // The line break is dropped and does not count towards the limit. The limit counts characters,
    // not bytes, so four of the remaining five fit.
    Send(TextEvent{"배\n구ボール"});
    EXPECT_EQ(input->Text(), "배구ボー");
    EXPECT_FALSE(Named("Placeholder")->Active());
    // The caret moves before the last character and Backspace removes the one before it. That
    // leaves room for one of the two typed letters, which goes in at the caret.
    Hit(Key::Left);
    Hit(Key::Backspace);
    Send(TextEvent{"яя"});
    EXPECT_EQ(input->Text(), "배구яー");

    Tap(Vec2{0, 300});
    Hit(Key::Backspace);
    EXPECT_EQ(input->Text(), "배구яー");
}

TEST_F(ControlsTest, AMaskedFieldHidesItsTextAndKeepsTheCaretInView) {
    Show(R"(<input masked="true" size="120,80"/>)");
    const Ref<TextInput> input = Named<TextInput>("Input");
    std::string submitted;
    input->onSubmit.Add(canvas, [&](const std::string& text) { submitted = text; });
    Tap("Input");
    Send(TextEvent{"password"});
    EXPECT_EQ(input->label->Text(), "••••••••");
    // The dots are wider than the field, so the label slides left under the window until the caret
    // at its end is visible.
    EXPECT_LT(input->label->Owner().Position().x, Named("Window")->WorldRect().min.x);
    EXPECT_TRUE(Named("Window")->WorldRect().Contains(Named("Caret")->Position()));
    Hit(Key::Return);
    EXPECT_EQ(submitted, "password");
    EXPECT_FALSE(input->IsFocused());
}

}  // namespace
