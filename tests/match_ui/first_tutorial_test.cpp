/*
 * Plays the automatic tutorial from the state of a player with no saved data and checks its
 * lessons, skipping, time stops, notices and letter box. The lesson type of the tutorial's
 * progress object is what the tests steer by: it reads Max while no lesson is running. Tests of a
 * single window first stop the routines that would otherwise drive it.
 */
#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/widgets/input.h"
#include "engine/widgets/label.h"
#include "match_ui/banners/letter_box_popup.h"
#include "match_ui/first_tutorial/tutorial_progress.h"
#include "match_ui/first_tutorial/tutorial_progress_ui.h"
#include "match_ui/match_ui_test.h"
#include "match_ui/players.h"

using namespace InGame;
using testing::ElementsAre;

namespace {

class FirstTutorialTest : public MatchUiTest {
protected:
    FirstTutorialTest() {
        // The saved data must be gone before Start enters the match.
        Service<Preferences>().DeleteKey(UserDataController::kPreferencesKey);
        Start({eInGameType::TUTORIAL_AUTO});
    }

    static eTutorialType Lesson() { return Match().TutorialProgress->tutorialType; }

    // Skips one lesson at a time until the wanted one runs with its mission shown and touches
    // allowed. Waiting for Max after each tap keeps the same lesson from being skipped twice. The
    // loop also ends when the wait for a lesson runs out.
    void SkipTo(eTutorialType lesson) {
        while (
            RunUntil([] { return Lesson() != eTutorialType::Max && !Windows().IsTouchBlock && Shows("lblMission"); }) &&
            Lesson() != lesson) {
            Tap("btnSkip");
            ASSERT_TRUE(RunUntil([] { return Lesson() == eTutorialType::Max; }));
        }
    }
};

TEST_F(FirstTutorialTest, TheLessonsThatAreLeftCanStillBePassedAfterSkippingToAnyOfThem) {
    for (const eTutorialType lesson : {eTutorialType::FLOATING, eTutorialType::SPIKE, eTutorialType::SLIDING}) {
        SkipTo(lesson);
        LatePlayer player(0.25f);
        ASSERT_TRUE(RunUntil(
            [&] { return player.Play(), Match().score == 1 && Lesson() == eTutorialType::Max && Shows("complate"); },
            200))
            << NameOf(lesson);
        EXPECT_FALSE(Shows("btnSkip") || Shows("btnSkipAll"));
        RunSeconds(1);
        // The retry enters the tutorial anew, and the next SkipTo starts from its first lesson.
        Tap("complate/btnRetry");
        FinishSceneChange();
    }
}

TEST_F(FirstTutorialTest, SkippingAllReportsEveryStepThatIsLeftOnceAndLeadsToTheFirstStage) {
    SkipTo(eTutorialType::FLOATING);
    // This also clears the record, so the next check sees only the events that skipping all has
    // sent.
    EXPECT_THAT(TakeEvents("funnel", "tag"), ElementsAre("Play", "Skip"));
    Tap("btnSkipAll");
    EXPECT_THAT(TakeEvents("funnel", "funnel_step"),
                ElementsAre("First_Spike_ServeClear_Auto", "First_SpikeClear_Auto", "First_SlidingClear_Auto",
                            "First_Tutorial_Complete_Auto"));
    FinishSceneChange();
    EXPECT_EQ(Game().PlayInGameType, eInGameType::STAGE);
}

TEST_F(FirstTutorialTest, OnlyTheHintedButtonOrItsKeyEndsATimeStop) {
    ASSERT_TRUE(RunUntil([] { return Time::timeScale() == 0; }));
    Tap("btn_Action_Auto_2");
    PressBack();
    EXPECT_EQ(Time::timeScale(), 0);

    Service<Input>().Post(KeyEvent{Key::J, true});
    EXPECT_TRUE(RunUntil([] { return Own().IsPlaying(eHumanAction::SERVE_UNDER); }));
}

TEST_F(FirstTutorialTest, ANoticeIsNotHiddenByTheEndOfTheOneBefore) {
    TutorialProgressUI& window = *Match().TutorialProgress->tutorialProgressUI;
    Match().StopAllRoutines();
    window.Notice("first");
    RunSeconds(1.3f);
    window.Notice("second");
    // The check comes 2 s after the first notice but only 0.7 s after the second, so a late end of
    // the first would show here as a missing text.
    RunSeconds(0.7f);
    EXPECT_EQ(TextOf("lblNotice"), "second");
}

TEST_F(FirstTutorialTest, TheLetterBoxSlidesOnceTurnsRoundFromWhereItIsAndEndsAPause) {
    Match().TutorialProgress->StopAllRoutines();
    LetterBoxPopup& box = *Windows().GetOpened<LetterBoxPopup>();
    const Object& bar = *box.Owner().FindBelow("rtrsTop");
    box.Out();
    RunSeconds(1);

    Time::SetTimeScale(eTimeScaleType::PauseIngame);
    box.In();
    EXPECT_EQ(Time::timeScale(), 1);
    RunSeconds(0.15f);
    const float halfway = bar.Scale().y;
    EXPECT_GT(halfway, 0.2f);
    // Asking for the direction it is already sliding in must not restart the slide.
    box.In();
    EXPECT_EQ(bar.Scale().y, halfway);

    box.Out();
    RunSeconds(0.05f);
    const float turned = bar.Scale().y;
    EXPECT_LT(turned, halfway);
    box.In();
    RunFrames(1);
    // Turning back in starts from the scale it had reached; a restart from 0 would fall below it.
    EXPECT_GE(bar.Scale().y, turned);
    RunSeconds(1);
    EXPECT_TRUE(box.IsIn());
    EXPECT_EQ(bar.Scale().y, 1);
}

}  // namespace
