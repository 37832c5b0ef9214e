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

using enum eInGameProgressType;

namespace {

constexpr int kLastStageWithSpikeGuide = 4;

Ref<InGameUI> Hud() { return UIManager::Instance().GetOpened<InGameUI>(); }

Routine Announce(eInGameProgressType step) {
    return UIManager::Instance().GetOpened<InGameProgress>()->Proc_PlayProgress(step);
}

}  // namespace

void Game_3vs3::OpenInterface() {
    UIManager::Instance().Open<InGameUI>(UI::InGame)->Hide();
    if (GameManager::Instance().PlayInGameType == eInGameType::TUTORIAL_AUTO) {
        TutorialProgress = Owner().Add<InGame::TutorialProgress>();
        StartRoutine(TutorialProgress->Run(this));
    }
    UIManager::Instance().Open<InGameProgress>(UI::InGame)->Setup();
}

void Game_3vs3::RefreshHud() {
    if (const Ref<InGameUI> hud = Hud()) hud->Refresh();
}

void Game_3vs3::AnnounceServe() {
    const Ref<InGameUI> hud = Hud();
    if (!hud) return;
    SoundManager::Instance().PlaySFX("whistle_start");
    hud->Refresh();
    const bool isManual = GameManager::Instance().localInfo.controll() == LocalInfo::kControllManual;
    if (isManual && player && serveHuman == leftTeam.front()) hud->Controller->Simple(true);
}

bool Game_3vs3::HasBanners() { return UIManager::Instance().GetOpened<InGameProgress>(); }

Routine Game_3vs3::ShowSpikeGuide() {
    const GameManager& manager = GameManager::Instance();
    if (manager.PlayInGameType != eInGameType::STAGE || manager.PlayStageIdx > kLastStageWithSpikeGuide) co_return;
    UIManager::Instance().Open<SpikeGuidePopup>();
    while (UIManager::Instance().GetOpened<SpikeGuidePopup>()) co_await NextFrame();
}

Routine Game_3vs3::ShowOpeningBanners() {
    co_await Announce(TITLE);
    co_await Announce(READY);
    co_await Announce(START);
}

Routine Game_3vs3::ShowScore(bool isDuce) {
    const Ref<ScoreBoardUI> banner = UIManager::Instance().Open<ScoreBoardUI>(UI::InGame);
    const int newScore = isRecentLeftScore ? score : score2;
    banner->Play_Score(isRecentLeftScore, newScore - 1, newScore, CheckScoringType(), isDuce);
    co_await Seconds(banner->GetLength());
    while (banner && banner->IsPlaying()) co_await NextFrame();
}

Routine Game_3vs3::ShowEndBanners(bool isWin) {
    co_await Announce(isWin ? WINNER : LOSE);
    co_await Announce(isWin ? END_WINNER : END_LOSE);
}

}  // namespace InGame
