/*
 * Restarts the game out of awkward moments, such as a paused match, and checks that a usable lobby
 * follows. Each test first brings about its state and then goes through the same restart helper.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "match_ui/match_ui_test.h"
#include "ui/popups/kickout_popup.h"

namespace {

class RestartTest : public MatchUiTest {
protected:
    RestartTest() { Game().Save(); }

    // From inside a frame, as a button does it: the old scene then runs on until that frame's end.
    void RestartIntoTheLobby() {
        Game().mainLoopEvent.Add([] { Game().ResetGame(); });
        RunFrames(2);
        // The exact list matters: after two frames no scene of the old game may still be loaded.
        EXPECT_THAT(Service<Scenes>().Loaded(), testing::ElementsAre("IntroScene"));
        ASSERT_TRUE(RunUntil([] { return Shows("MainLobbyUI") && !Game().IsLoading(); }));
        // A stopped clock or a touch block carried over from before would leave a lobby that is
        // shown but can't be used.
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(Windows().IsTouchBlock);
    }
};

TEST_F(RestartTest, FromThePauseMenu) {
    Start({eInGameType::STAGE, kStage});
    PressBack();
    ASSERT_EQ(Time::timeScale(), 0);
    RestartIntoTheLobby();
}

TEST_F(RestartTest, FromALandingsSlowMotionIntoAMatchThatPlays) {
    Start({eInGameType::STAGE, kStage});
    ScorePoint(1, 0, true);
    RestartIntoTheLobby();
    Start({eInGameType::STAGE, kStage});
    ScorePoint(0, 1, false);
    // The point from before the restart went to the other side; the new match must count only its
    // own.
    EXPECT_EQ(Match().score2, 1);
}

TEST_F(RestartTest, FromBehindTheDuplicateLoginNotice) {
    Windows().Open<KickoutPopup>();
    RunFrames(2);
    Windows().Refresh();
    PressBack();
    ASSERT_EQ(Time::timeScale(), 0);
    // Back leaves the notice open while the clock stops, so the restart has to clear both.
    ASSERT_TRUE(Windows().GetOpened<KickoutPopup>());
    RestartIntoTheLobby();
}

}  // namespace
