/*
 * Puts the match on screen and gives its flow something to wait for: the banner and popup routines
 * end only once their window has finished. The progress and HUD windows are looked up through
 * UIManager at each use instead of being kept, so announcements and progress banners are skipped
 * when those windows are not open.
 */
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match_ui/banners/in_game_progress.h"
#include "match_ui/banners/score_board_ui.h"
#include "match_ui/banners/spike_guide_popup.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/first_tutorial/tutorial_progress.h"
#include "match_ui/hud/in_game_ui.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

namespace {

constexpr int kLastGuidedStage = 4;

Routine PlayProgress(std::vector<eInGameProgressType> steps) {
    for (const eInGameProgressType step : steps) {
        // Looked up anew for each step, because the window can close while the previous banner
        // plays; the remaining steps then pass without a wait.
        const Ref<InGameProgress> progress = UIManager::Instance().GetOpened<InGameProgress>();
        if (progress) co_await progress->Proc_PlayProgress(step);
    }
}

}  // namespace

void Game_3vs3::OpenInterface() {
    UIManager& windows = UIManager::Instance();
    windows.Open<InGameUI>(UI::InGame)->Hide();
    if (GameType() == eInGameType::TUTORIAL_AUTO) {
        TutorialProgress = Owner().Add<InGame::TutorialProgress>();
        TutorialProgress->StartRoutine(TutorialProgress->Run(this));
    }
    windows.Open<InGameProgress>(UI::InGame)->Setup();
}

void Game_3vs3::RefreshHud() {
    if (InGameUI* hud = UIManager::Instance().GetOpened<InGameUI>()) hud->Refresh();
}

void Game_3vs3::AnnounceServe() {
    InGameUI* hud = UIManager::Instance().GetOpened<InGameUI>();
    if (!hud) return;
    SoundManager::Instance().PlaySFX("whistle_start");
    hud->Refresh();

    const bool isManual = GameManager::Instance().localInfo.controll() == LocalInfo::kControllManual;
    if (isManual && player && serveHuman == leftTeam.at(0)) hud->Controller->Simple(true);
}

bool Game_3vs3::HasBanners() { return UIManager::Instance().GetOpened<InGameProgress>() != nullptr; }

Routine Game_3vs3::ShowSpikeGuide() {
    // Outside STAGE, and for a PlayStageIdx above 4, the routine ends at once and the caller goes
    // on without a popup.
    if (GameType() != eInGameType::STAGE || GameManager::Instance().PlayStageIdx > kLastGuidedStage) co_return;
    UIManager::Instance().Open<SpikeGuidePopup>();
    while (UIManager::Instance().GetOpened<SpikeGuidePopup>()) co_await NextFrame();
}

Routine Game_3vs3::ShowOpeningBanners() {
    using enum eInGameProgressType;
    return PlayProgress({TITLE, READY, START});
}

Routine Game_3vs3::ShowScore(bool isDuce) {
    const Ref<ScoreBoardUI> banner = UIManager::Instance().Open<ScoreBoardUI>(UI::InGame);
    const int newScore = isRecentLeftScore ? score : score2;
    // The point is already in the score by now, so the banner counts up from one less: a new score
    // of 5 plays as 4 to 5.
    banner->Play_Score(isRecentLeftScore, newScore - 1, newScore, CheckScoringType(), isDuce);
    // After the stated length the banner may still be playing or already be closed, so the loop
    // below checks the reference before it asks.
    co_await Seconds(banner->GetLength());
    while (banner && banner->IsPlaying()) co_await NextFrame();
}

Routine Game_3vs3::ShowEndBanners(bool isWin) {
    using enum eInGameProgressType;
    return isWin ? PlayProgress({WINNER, END_WINNER}) : PlayProgress({LOSE, END_LOSE});
}

}  // namespace InGame
