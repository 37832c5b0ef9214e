/*
 * Drives buttons, tabs and an accordion menu with simulated fingers and checks which callbacks
 * fire and in what order. The callbacks append words to one shared string, which is then compared
 * with the expected sequence. The string outlives a test, so the fixture empties it before each
 * one.
 */
#include <gmock/gmock.h>

#include "app/time.h"
#include "engine/render/screen.h"
#include "support/touch_test.h"
#include "ui/buttons/accordion_menu.h"
#include "ui/buttons/button_press_only.h"
#include "ui/buttons/custom_button.h"
#include "ui/buttons/tab_group.h"
#include "ui/buttons/ui_button_event_caller.h"

namespace {

std::string events;

// The callback keeps the pointer and not the text, so pass a literal or something else that
// outlives it.
Callback Note(const char* event) {
    return [event] { events += event; };
}

class NotingTab final : public TabMenu {
    void Enter() override { events += "+" + Owner().Name(); }
    void Exit() override { events += "-" + Owner().Name(); }
};
// The markup of the tab test names this type, so it has to be registered.
REGISTER_COMPONENT(NotingTab);

class ButtonsTest : public TouchTest {
protected:
    ButtonsTest() { events.clear(); }

    // The button stands in a list, so that it can be dragged, and the game is paused.
    Ref<CustomButton> ShowCustom(int eventType) {
        Show(R"(<scroll size="600"><object name="B" size="600"><CustomButton/></object></scroll>)");
        // With the game's time stopped, the press lengths in the tests can only be told apart by
        // unscaled time.
        Time::SetCustomTimeScale(0);
        const Ref<CustomButton> button = Named<CustomButton>("B");
        button->SetButtonEvent(eventType, Note("click "), Note("repeat "), Note("hold "));
        button->onPress = [](bool began) { events += began ? "begin " : "end "; };
        events.clear();
        return button;
    }
};

TEST_F(ButtonsTest, ACustomButtonTellsPressesApartByTheirLength) {
    using enum CustomButton::EventType;
    // A press of 0.15 s is a click and one of 0.25 s is not. Releasing 50 away is still on the
    // button, which reaches 300 from its centre, yet it cancels even a click of 0.1 s, while a
    // long press reports its end all the same. After 0.6 s a hold still lets the click through;
    // after 1.5 s it does not.
    const struct {
        int type;
        float seconds;
        Vec2 releasedAt;
        const char* expected;
    } cases[] = {
        {Click, 0.15f, {}, "click "},
        {Click, 0.25f, {}, ""},
        {Click, 0.1f, {0, 50}, ""},
        {Press, 0.25f, {}, ""},
        {Press, 0.4f, {}, "begin end "},
        {Press, 0.4f, {0, 50}, "begin end "},
        {Click | Hold, 0.6f, {}, "hold click "},
        {Click | Hold, 1.5f, {}, "hold "},
    };
    for (const auto& [type, seconds, releasedAt, expected] : cases) {
        ShowCustom(type);
        // Qualified, because the enumerator `Press` is in scope here and hides the method.
        TouchTest::Press({});
        RunSeconds(seconds);
        Release(releasedAt);
        EXPECT_EQ(events, expected) << "type " << type << " for " << seconds;
    }
}

TEST_F(ButtonsTest, RepeatsSpeedUpUntilTheButtonIsSwitchedOff) {
    const Ref<CustomButton> button = ShowCustom(CustomButton::PressRepeat);
    std::vector<float> times;
    const float start = Time::unscaledTime();
    button->onPressRepeat = [&] { times.push_back(Time::unscaledTime() - start); };
    Press({});
    // Frames of 1 ms keep the measured times well within the tolerance of 0.01 s.
    RunSeconds(0.87f, 0.001f);
    button->SetInteractable(false);
    RunSeconds(1);
    // The gaps are 0.3, 0.225, 0.15, 0.075, 0.05 and 0.05: each is 0.075 shorter until it reaches
    // the floor of 0.05. The next repeat would come at 0.9 s, after the button was switched off at
    // 0.87 s.
    EXPECT_THAT(times, testing::Pointwise(testing::FloatNear(0.01f), {0.3f, 0.525f, 0.675f, 0.75f, 0.8f, 0.85f}));
}

TEST_F(ButtonsTest, ALongPressThatWasLeftReportsItsEndAtTheNextLongPress) {
    ShowCustom(CustomButton::Press);
    Named<Control>("Scroll")->SetEnabled(false);
    // The first finger lifts at x = 800, far beyond the button's edge at 300; the second lifts on
    // the button.
    for (const Vec2 end : {Vec2{800, 0}, Vec2{}}) {
        Press({});
        RunSeconds(0.4f);
        Release(end);
    }
    EXPECT_EQ(events, "begin end ");
}

TEST_F(ButtonsTest, ASwitchedOffButtonIgnoresATapWithinOneFrame) {
    const Ref<CustomButton> button = ShowCustom(CustomButton::Click);
    button->SetInteractable(false);
    for (const FingerEvent::Phase phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
        // Posted directly, because `Send` would run a frame between the two events.
        Service<Input>().Post(FingerEvent{phase, 0, Service<Screen>().CanvasToScreen({})});
    }
    RunFrames(1);
    EXPECT_EQ(events, "");
}

TEST_F(ButtonsTest, APressOnlyButtonReportsOneReleaseForEachPress) {
    Show(R"(<object name="B" size="100"><ButtonPressOnly/></object>)");
    Named<ButtonPressOnly>("B")->onClick = Note("down ");
    Named<ButtonPressOnly>("B")->onUp = Note("up ");
    Tap("B");
    // The button reaches only 50 from its centre, so a move to 200 leaves it. That already reports
    // the release, and lifting the finger afterwards must add nothing.
    const Vec2 outside = Drag({}, {200, 0}, 1);
    EXPECT_EQ(events, "down up down up ");
    Release(outside);
    EXPECT_EQ(events, "down up down up ");
}

TEST_F(ButtonsTest, ACallerRelaysTapsOnItsImage) {
    // The button stands 500 to the side, so a click noted after tapping the image in the centre
    // was relayed.
    Show(R"(<button name="Origin" pos="500,0"/><image size="100"><UIButtonEventCaller Btn_Origin="Origin"/></image>)");
    Named<Button>("Origin")->onClick.Add(canvas, Note("click "));
    RunSeconds(0.2f);
    Tap("Image");
    EXPECT_EQ(events, "click ");
}

TEST_F(ButtonsTest, TabsAndAccordionsReportOnlyRealChanges) {
    Show(R"(<row name="Group"><TabGroup TabMenus="A B" Select="A"/>
              <repeat each="A B"><button name="$item"><NotingTab TabGroup="Group" Btn_This="."/></button></repeat>
            </row>
            <button name="More" pos="0,300"><AccordionMenu Btn_Interact="."/><object name="Trs_Context"/></button>)");
    Named<TabGroup>("Group")->Init();
    Named<TabGroup>("Group")->OnOpen();
    for (const char* tab : {"A", "B", "B"}) Tap(tab);
    // Opening enters A, and tapping A again changes nothing. The first tap on B leaves A before it
    // enters B, and the second is ignored. The exchange also empties the text for the menu's part.
    EXPECT_EQ(std::exchange(events, {}), "+A-A+B");

    const Ref<AccordionMenu> menu = Named<AccordionMenu>("More");
    menu->Init();
    menu->onInteract.Add(canvas, [](bool open) { events += open ? "open " : "shut "; });
    menu->Open();
    // Opening an open menu must not report again, so the text holds a single "open" before the tap
    // shuts it.
    menu->Open();
    Tap("More");
    EXPECT_EQ(events, "open shut ");
    EXPECT_FALSE(menu->Trs_Context->Active());
}

}  // namespace
