/*
 * Runs one timed offer that ends in a refusal, a timeout or a paid retry. Setup reads the lost
 * series from the game manager, looks up price and rewards, and starts the countdown. The streak
 * lives in `matchRetryCount`: Exit and TimeOver set it to 0, and StartNewSeries raises it by one.
 * Whichever way is taken, the countdown must not run on beside it, or `onExit` could run at the
 * wrong time.
 */
#include "ladder/pvp/challenge/pvp_revenge_popup.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/render/alpha_group.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "ladder/league/series/user_matching_popup.h"
#include "ladder/pvp/ladder.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpRevengePopup);

namespace {

constexpr int kCountFrom = 10;
constexpr float kCountScale = 1.75f;
constexpr float kCountSettleSeconds = 0.45f;
constexpr float kRestartSeconds = 1;
constexpr const char* kCountSound = "RevengeCount";

// From 1.
int OfferedRetry() { return GameManager::Instance().matchRetryCount + 1; }

}  // namespace

void PvpRevengePopup::Fields(FieldVisitor& field) {
    field("LblCounter", LblCounter);
    field("BtnExit", BtnExit);
    field("LblRewardGemAmount", LblRewardGemAmount);
    field("LblRewardGoldAmount", LblRewardGoldAmount);
    field("LblRetryAmount", LblRetryAmount);
    field("BtnRetry", BtnRetry);
    field("LblGem", LblGem);
}

void PvpRevengePopup::Setup(Callback onDeclined) {
    // `exchange` sets the flag and yields its old value, so a second call returns before it can
    // add the click handlers twice or start another countdown.
    if (std::exchange(isSetup, true)) return;
    onExit = std::move(onDeclined);
    BtnExit->onClick.Add(this, &PvpRevengePopup::Exit);
    BtnRetry->onClick.Add(this, &PvpRevengePopup::Retry);

    const DataManager& data = DataManager::Instance();
    // The game manager must hold the series at this point; StartNewSeries takes it out later.
    const MatchInfo& series = *GameManager::Instance().MatchInfo;
    const int rank = series.otherPvpInfo.rank;
    // The lookups use the number of the retry on offer: a count of 0 asks for retry 1, and after
    // one bought retry the next offer asks for retry 2.
    rewardGemAmount = data.GetPvpRetryReward(OfferedRetry(), rank, series.roundMax);
    rewardGoldAmount = data.GetPvpRetryReward2(OfferedRetry(), rank, series.roundMax);
    retryPrice = data.GetPvpRetryPrice(OfferedRetry(), rank, series.roundMax);
    LblRewardGemAmount->SetText(std::to_string(rewardGemAmount));
    LblRewardGoldAmount->SetText(std::to_string(rewardGoldAmount));
    LblRetryAmount->SetText(std::to_string(retryPrice));

    coTimer = StartRoutine(CoCounter(kCountFrom, [this] { TimeOver(); }));
    Refresh();
}

// Redraws the gem balance alone; price and rewards stay as Setup found them.
void PvpRevengePopup::Refresh() {
    LblGem->SetText(KtUtil::CashComma(std::to_string(GameManager::Instance().userInfo().GetGem())));
}

Routine PvpRevengePopup::CoCounter(int countMax, Callback onTimeOver) {
    SoundManager::Instance().PlaySFX(kCountSound);
    // Zero is shown for a second too, so counting from 10 takes eleven steps before `onTimeOver`
    // runs.
    for (int count = countMax; count >= 0; --count) {
        ShowCount(count);
        co_await Seconds(1);
    }
    onTimeOver();
}

void PvpRevengePopup::ShowCount(int count) {
    AlphaGroup& group = *LblCounter->Get<AlphaGroup>();
    LblCounter->SetText(std::to_string(count));
    LblCounter->Owner().SetScale(Vec2{kCountScale});
    // Scale and alpha are put back to their starting values before the tweens, so each number pops
    // in anew.
    group.alpha = 0;
    Tween::Scale(LblCounter->Owner(), Vec2{1}, kCountSettleSeconds);
    Tween::Fade(group, 1, kCountSettleSeconds);
}

void PvpRevengePopup::Exit() {
    GameManager::Instance().matchRetryCount = 0;
    Close();
    // Ends the countdown, which would otherwise reach TimeOver and run `onExit` a second time.
    StopAllRoutines();
    SoundManager::Instance().StopSFX(kCountSound);
    RunIfSet(onExit);
}

void PvpRevengePopup::TimeOver() {
    RunIfSet(onExit);
    GameManager::Instance().matchRetryCount = 0;
    Close();
}

void PvpRevengePopup::Retry() {
    GameManager& game = GameManager::Instance();
    // With too few gems nothing is charged and the countdown goes on.
    if (game.userInfo().GetGem() < retryPrice) return;
    {
        const AnalyticsReason reason("PVP3_Revenge", std::to_string(OfferedRetry()));
        game.userInfo().AddGem(-retryPrice, true);
    }
    UIManager::Instance().Refresh();
    game.Save();

    // The countdown has to stop before the restart delay, or it could run out after the gems were
    // paid.
    coTimer.Stop();
    SoundManager::Instance().StopSFX(kCountSound);
    SoundManager::Instance().PlaySFX("Revenge");
    // The gems are gone, so from here on the only way leads into the series.
    BtnRetry->SetInteractable(false);
    BtnExit->SetInteractable(false);
    After(Seconds(kRestartSeconds), [this] { StartNewSeries(); });
}

void PvpRevengePopup::StartNewSeries() {
    GameManager& game = GameManager::Instance();
    ++game.matchRetryCount;
    // Takes the series out of the game manager while the local pointer keeps it alive until its
    // opponent has been handed on.
    const std::shared_ptr<MatchInfo> lostSeries = std::exchange(game.MatchInfo, nullptr);
    UserMatchingPopup::Show(Ladder::kThreeTeams, lostSeries->otherPvpInfo);
    Close();
}
