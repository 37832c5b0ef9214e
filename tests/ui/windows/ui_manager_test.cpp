/*
 * Drives the window manager through opening, closing, reserving and the back key, and then the
 * popups, toast and title menu built on it. A small counting window records which hooks ran and
 * lets a test act from inside them. The tests step frames or seconds by hand, because removing a
 * closed window and releasing blocked touches can take a frame or a whole fade. References that
 * turn false show that a window is really gone.
 */
#include <gmock/gmock.h>

#include "app/time.h"
#include "app/version.h"
#include "drive/sight.h"
#include "engine/io/resources.h"
#include "engine/markup/templates.h"
#include "lobby/main/exit_popup.h"
#include "support/game_test.h"
#include "ui/popups/dimmed_popup.h"
#include "ui/popups/kickout_popup.h"
#include "ui/popups/popup_util.h"
#include "ui/popups/title_menu.h"

using testing::ElementsAre;

namespace {

struct CountingWindow : UIElement {
    std::string path() const override { return "Test/Counting"; }
    void OnOpen() override { ++opens; }
    void OnRefresh() override { ++refreshes; }
    // The count goes up before the callback, which may close windows or change what is on top.
    void BackkeyAction() override { ++backKeys, RunIfSet(onBack); }
    void OnClose() override { RunIfSet(onClose); }

    int opens = 0, refreshes = 0, backKeys = 0;
    Callback onBack, onClose;
};
REGISTER_COMPONENT(CountingWindow);

class WindowsTest : public GameTest {
protected:
    WindowsTest() {
        // The file name matches path() with the folder and ending added, so this has to be in
        // place before a test opens the window.
        Service<Resources>().Override("Templates/Test/Counting.xml",
                                      "<template><object><CountingWindow/><AlphaGroup alpha='0'/></object></template>");
    }
};

TEST_F(WindowsTest, OneWindowPerClassRefreshableFromTheNextFrameAndFadingEvenWhilePaused) {
    const Ref<CountingWindow> first = Windows().Open<CountingWindow>();
    EXPECT_EQ(Windows().Open<CountingWindow>(), first);
    // In the frame of opening a refresh does not reach the window; the one after RunFrames does,
    // so one is counted.
    Windows().Refresh();
    RunFrames(1);
    Windows().Refresh();
    EXPECT_THAT((std::array{first->opens, first->refreshes}), ElementsAre(1, 1));

    Time::SetTimeScale(eTimeScaleType::PauseIngame);
    first->Close();
    EXPECT_TRUE(Windows().IsTouchBlock);
    // A window that is fading out no longer counts as open, so the same class gets a new one while
    // the old is still there.
    EXPECT_NE(Windows().Open<CountingWindow>(), first);
    RunSeconds(kFadeSeconds);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Windows().IsTouchBlock);
}

TEST_F(WindowsTest, AHiddenWindowClosesAtOnceRatherThanHoldTheTouchesForAFadeThatCannotRun) {
    const Ref<CountingWindow> hidden = Windows().Open<CountingWindow>();
    hidden->Owner().SetActive(false);
    hidden->Close();
    RunSeconds(kFadeSeconds);
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(Windows().IsTouchBlock);
}

TEST_F(WindowsTest, AMissingTemplateOrOneWithoutTheClassLeavesNothingBehind) {
    EXPECT_FALSE(Windows().Open<ExitPopup>(UI::Popup, {"No/Such"}));
    // This template exists but holds a CountingWindow, so the object made from it has to be
    // removed again.
    EXPECT_FALSE(Windows().Open<ExitPopup>(UI::Popup, {"Test/Counting"}));
    RunFrames(1);
    EXPECT_EQ(Windows().GetPanel(UI::Popup)->ChildCount(), 0);
    EXPECT_FALSE(Windows().CurTopOpenUI);
}

TEST_F(WindowsTest, TheBackKeyServesRegisteredWindowsFirstAndNoClassTwice) {
    const Ref<CountingWindow> display = Windows().Open<CountingWindow>(UI::InGame);
    // The window is now both open and registered, yet one press may call it just once.
    Windows().BackKeyActionUIs.push_back(display);
    PressBack();
    EXPECT_EQ(display->backKeys, 1);

    Windows().Open<KickoutPopup>();
    // The registered window goes first and closes the popup, which leaves itself on top. A count
    // of 3 would mean that the same press had served it again.
    display->onBack = [] { Windows().Close<KickoutPopup>(); };
    PressBack();
    EXPECT_EQ(display->backKeys, 2);
    EXPECT_EQ(Windows().CurTopOpenUI, display);
}

TEST_F(WindowsTest, AWindowThatAClosingOneOpensStaysRegistered) {
    const Ref<CountingWindow> closing = Windows().Open<CountingWindow>();
    // The new window opens while CloseAll is still at work, so the closing pass must neither close
    // it nor clear its registration.
    closing->onClose = [] { Windows().Open<ExitPopup>(); };
    Windows().CloseAll();
    RunFrames(1);
    EXPECT_FALSE(closing);
    EXPECT_EQ(Windows().CurTopOpenUI, Windows().GetOpened<ExitPopup>());
    EXPECT_EQ(Windows().GetPanel(UI::Popup)->ChildCount(), 1);
}

TEST_F(WindowsTest, ReservationsOpenOneAtATimeLatestFirst) {
    bool wasInitialised = false;
    EXPECT_TRUE(Windows().Open<CountingWindow>(UI::Popup, {.reserve = true}));
    // Nothing was open for the first reservation, so it opened at once; this one has to wait and
    // gives back nothing.
    EXPECT_FALSE(Windows().Open<ExitPopup>(UI::Popup, {.reserve = true}));
    Windows().Open<DimmedPopup>(UI::Popup, {.reserve = true, .onInit = [&](UIElement&) { wasInitialised = true; }});

    // The waiting window opens within this call, with no frame run. The popup closed by a tap
    // holds the next one back until its fade is over.
    Windows().Close<CountingWindow>(false);
    EXPECT_TRUE(wasInitialised);
    Tap("btnBgDimmed");
    EXPECT_FALSE(Windows().GetOpened<ExitPopup>());
    RunSeconds(kFadeSeconds);
    EXPECT_TRUE(Windows().GetOpened<ExitPopup>());
}

TEST_F(WindowsTest, AWindowOpenedBeforeTheCanvasIsBoundMovesOntoIt) {
    // Removes the whole canvas by way of the panel's parent, so the notice below opens with
    // nowhere to go.
    Windows().GetPanel(UI::Popup)->Parent()->Destroy();
    RunFrames(1);
    PopupUtil::Notify("early");
    Windows().SetRootCanvas(*Service<Templates>().Create("RootCanvas"));
    RunSeconds(kFadeSeconds);
    Tap("btnLongYes");
    EXPECT_FALSE(Windows().GetOpened<CommonPopup>());
}

TEST_F(WindowsTest, ASecondMessageReplacesTheFirstAndTheBackKeyAnswersNoOnlyWhenAllowed) {
    std::vector<std::string> answers;
    // The reference to answers is safe within this test, and the text pointers refer to literals
    // that last.
    const auto note = [&](const char* answer) { return [&answers, answer] { answers.emplace_back(answer); }; };
    PopupUtil::Ask("first", note("first yes"), note("first no"));
    PopupUtil::ShowMessage({.isBackkeyAction = false, .message = "second", .onYes = note("ok"), .onNo = note("no")});
    RunSeconds(kFadeSeconds);
    // No answer may come from this press, as the message forbids the back key; the final list
    // would show a "no" here.
    PressBack();
    EXPECT_FALSE(drive::IsPresent("btnClose"));
    EXPECT_EQ(TextOf("btnLongYes"), "OK");
    Tap("btnLongYes");
    RunSeconds(kFadeSeconds);

    PopupUtil::Ask("third", note("third yes"), note("third no"));
    PressBack();
    EXPECT_THAT(answers, ElementsAre("ok", "third no"));
}

TEST_F(WindowsTest, AToastRestartsWithEachMessageAndReleasesTheTouchesItBlocked) {
    Time::SetTimeScale(eTimeScaleType::PauseIngame);
    const Ref<ToastPopup> toast = PopupUtil::CreateToastPopup("one", 1, true);
    RunSeconds(0.8f);
    EXPECT_EQ(PopupUtil::CreateToastPopup("two", 1, false), toast);
    // By now 1.7 seconds have passed, more than the first toast's one second, so the second
    // message must have restarted the clock. Its false does not lift the block that the first
    // asked for, which ends at 1.05 seconds of the new run.
    RunSeconds(0.9f);
    EXPECT_TRUE(Windows().IsTouchBlock);
    RunSeconds(0.15f);
    EXPECT_FALSE(Windows().IsTouchBlock);
    EXPECT_NE(PopupUtil::CreateToastPopup("three", 1, false), toast);
}

TEST_F(WindowsTest, TheTitleMenuOffersItsStartAfterASecondAndStartsTheAutomaticTutorial) {
    Game().localInfo.SetControll(LocalInfo::kControllManual);
    Windows().Open<TitleMenu>(UI::OutGame);
    EXPECT_EQ(TextOf("lblVersion"), fmt::format("v{}", kAppVersion));
    // The back key must leave the menu open, as the button is still awaited and tapped below.
    PressBack();
    RunSeconds(0.9f);
    EXPECT_FALSE(drive::IsPresent("Btn_OK"));
    RunSeconds(0.2f);
    Tap("Btn_OK");
    EXPECT_EQ(Game().localInfo.controll(), LocalInfo::kControllAuto);
    EXPECT_TRUE(Game().IsLoading());
    EXPECT_EQ(Game().PlayInGameType, eInGameType::TUTORIAL_AUTO);
}

}  // namespace
