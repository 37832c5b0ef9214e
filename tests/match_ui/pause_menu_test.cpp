/*
 * Drives the pause menu through taps and the back button while a match runs, and checks the clock,
 * the scene that follows, the reported result and the state left in the game object. Each test
 * starts its own match, opens the menu, taps a way out and lets the fade or scene change finish
 * where the check depends on it. The first two tests repeat this for each interruption that may
 * have changed the time scale beforehand.
 */
#include <gmock/gmock.h>

#include "data/data_manager_qd.h"
#include "data/tables/skill_rows.h"
#include "match/ball/ball.h"
#include "match/skill/human_skill.h"
#include "match_ui/match_ui_test.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "profile/match_info.h"

using namespace InGame;
using testing::ElementsAre;

namespace {

class PauseMenuTest : public MatchUiTest {
protected:
    void Pause() {
        InGameMenuPopup::Toggle();
        RunSeconds(0.5f);
    }

    void StartCutIn() {
        // The ball keeps a pointer to the table's row, and it is set before Play so that the skill
        // finds its data there.
        Match().ball().skillData = &DataManagerQD::GetTable<SkillData>().At(0);
        Own().skill->Play();
        RunFrames(5);
    }

    // What may be holding the clock when the menu opens.
    std::vector<Callback> Interruptions() {
        const Callback slowMotion = [] {
            Match().isStrikeWin = true;
            Time::Slow(0.1f, 1);
        };
        return {slowMotion, [this] { StartCutIn(); }};
    }
};

TEST_F(PauseMenuTest, TimeStandsStillThroughTheEndOfASlowMotionOrACutInAndRunsAgainAfterwards) {
    for (const Callback& interruption : Interruptions()) {
        Start({eInGameType::STAGE, kStage});
        interruption();
        PressBack();
        const float pausedAt = Time::time();
        // Six seconds outlast the slow motion's one, so its end falls inside the pause. If that
        // end restored the scale, the clock would move and the exact comparison would fail.
        RunSeconds(6);
        EXPECT_EQ(Time::time(), pausedAt);

        // Without the HUD's guide, which would set the scale right in any case.
        Hud().SetEnabled(false);
        Tap("Btn_Resume");
        RunSeconds(kFadeSeconds);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(Windows().IsTouchBlock);
    }
}

TEST_F(PauseMenuTest, EveryWayOutOfASlowMotionOrACutInLeadsToASceneAtFullSpeed) {
    for (const Callback& interruption : Interruptions()) {
        for (const std::string_view button : {"Btn_Retry", "Btn_ManualMode", "Btn_Exit"}) {
            SCOPED_TRACE(button);
            Start({eInGameType::STAGE, kStage});
            interruption();
            Pause();
            Tap(button);
            // A change of controls asks for confirmation first, so it takes a second tap once the
            // question has faded in.
            if (button == "Btn_ManualMode") {
                RunSeconds(kFadeSeconds);
                Tap("btnLongYes");
            }
            FinishSceneChange();
            EXPECT_TRUE(Shows(button == "Btn_Exit" ? "MainScene" : "GameScene"));
            // RunUntil tells whether the condition came true in time, so false here means that the
            // scale stayed at 1 in every frame checked for two seconds.
            EXPECT_FALSE(RunUntil([] { return Time::timeScale() != 1; }, 2));
        }
    }
}

TEST_F(PauseMenuTest, RestartIsReportedAndDropsTheHeadStart) {
    Start({eInGameType::STAGE, kStage, true});
    EXPECT_EQ(Match().score, 2);
    Pause();
    Tap("Btn_Retry");
    FinishSceneChange();
    EXPECT_THAT(TakeEvents("playend", "play_result"), ElementsAre("Restart"));
    EXPECT_EQ(Match().score, 0);
    EXPECT_TRUE(RunUntil([] { return !Match().isOpening(); }));
}

TEST_F(PauseMenuTest, RestartKeepsHotTimeWhichAChangeOfControlsDropsWithoutAReport) {
    Start({.gameType = eInGameType::CHALLENGE, .stageIdx = 0, .hotTime = true});
    Pause();
    Tap("Btn_Retry");
    FinishSceneChange();
    EXPECT_TRUE(Game().ChallengeStageHotTime);

    // Empties the recorded events, or the Restart reported by the retry above would turn up in the
    // last check.
    analytics.Take();
    Pause();
    Tap("Btn_AIMode");
    RunSeconds(0.5f);
    Tap("btnLongYes");
    FinishSceneChange();
    EXPECT_FALSE(Game().ChallengeStageHotTime || Match().PlayerAuto);
    EXPECT_THAT(TakeEvents("playend", "play_result"), ElementsAre());
}

TEST_F(PauseMenuTest, ARoundOfASeriesCanOnlyBeLeftWhichEndsTheSeries) {
    Start({eInGameType::STAGE, kStage});
    // The match is set up as a stage and only then relabelled, with match info and a retry count
    // put in by hand so that the exit has something to clear.
    Game().PlayInGameType = eInGameType::PVP3;
    Game().MatchInfo = std::make_shared<MatchInfo>();
    Game().matchRetryCount = 1;
    PressBack();
    EXPECT_FALSE(Shows("InGameMenuPopup"));

    Tap("Btn_Menu");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Btn_Retry") || Shows("Btn_AutoMode"));
    Tap("Btn_Exit");
    EXPECT_THAT(TakeEvents("playend", "play_result"), ElementsAre("Exit"));
    // No scene change is awaited before these checks, so the series must be cleared by the time
    // the tap returns.
    EXPECT_EQ(Game().PrevInGameType, eInGameType::PVP3);
    EXPECT_EQ(Game().PlayInGameType, eInGameType::Max);
    EXPECT_TRUE(!Game().MatchInfo && Game().matchRetryCount == 0);
}

}  // namespace
