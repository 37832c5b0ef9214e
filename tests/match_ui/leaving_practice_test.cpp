/*
 * Leaves a practice mode through the pause menu at awkward moments, such as an opening, a slow
 * motion or a fade, and checks that the lobby comes up with nothing left over. Each parameter
 * names a mode and the object whose appearance marks the moment, and the same test body runs for
 * all of them.
 */
#include "app/sound_manager.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "match_ui/practice_test.h"

namespace {

struct Moment {
    const char* name;
    eInGameType gameType;
    const char* awaited;  // What shows at that moment.
};

// GoogleTest finds this by argument lookup and builds the test names from it, so the names must be
// unique and made of letters, digits or underscores.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class LeavingPracticeTest : public PracticeTest, public testing::WithParamInterface<Moment> {};

// The tutorial has no pause button, but a return from the background opens the menu there too.
TEST_P(LeavingPracticeTest, ThePauseMenusExitLeavesNothingBehind) {
    Enter({.gameType = GetParam().gameType, .stageIdx = ToInt(InGame::eHumanAction::BLOCKING)});
    ASSERT_TRUE(RunUntil([] { return Shows(GetParam().awaited); }, 45));
    Windows().Open<InGame::InGameMenuPopup>();
    RunSeconds(kFadeSeconds);
    Tap("Btn_Exit");
    FinishSceneChange();
    // Gives anything still running from the match time to show itself in the lobby.
    RunSeconds(2);

    EXPECT_TRUE(Shows("MainLobbyUI"));
    ExpectNothingLeftBehind();
    const SoundManager& sounds = SoundManager::Instance();
    // A music fade cut off halfway would leave one of these volumes below 1.
    EXPECT_EQ(sounds.VolumeBGM(), 1);
    EXPECT_EQ(sounds.BGMAudioSource()->Volume(), 1);
    EXPECT_TRUE(sounds.BGMAudioSource()->IsPlaying());
}

constexpr Moment kMoments[] = {
    {"TutorialOpening", eInGameType::TUTORIAL, "InGameUI_Tutorial"},
    {"TutorialSlowMotion", eInGameType::TUTORIAL, "timeStop"},
    {"TrainingBanner", eInGameType::TRAINING, "tween_title"},
    {"MiniGameFadeIn", eInGameType::MINIGAME, "InGameUI_MiniGame"},
    {"MiniGameFadeOut", eInGameType::MINIGAME, "outtro"},
};

INSTANTIATE_TEST_SUITE_P(, LeavingPracticeTest, testing::ValuesIn(kMoments), testing::PrintToStringParamName());

}  // namespace
