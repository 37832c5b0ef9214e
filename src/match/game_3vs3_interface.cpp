#include "app/sound_manager.h"
#include "match/game_3vs3.h"

namespace InGame {

namespace {

constexpr float kOpeningBannerSeconds = 3;
constexpr float kScoreBannerSeconds = 2.85f;

}  // namespace

void Game_3vs3::OpenInterface() {}

void Game_3vs3::RefreshHud() {}

void Game_3vs3::AnnounceServe() { SoundManager::Instance().PlaySFX("whistle_start"); }

bool Game_3vs3::HasBanners() { return true; }

Routine Game_3vs3::ShowSpikeGuide() { co_return; }

Routine Game_3vs3::ShowOpeningBanners() { co_await Seconds(kOpeningBannerSeconds); }

Routine Game_3vs3::ShowScore(bool) { co_await Seconds(kScoreBannerSeconds); }

Routine Game_3vs3::ShowEndBanners(bool) { co_return; }

}  // namespace InGame
