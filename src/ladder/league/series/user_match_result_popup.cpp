/*
 * Presents a finished series in stages. Setup shows the score, pays through PaySeries and keeps
 * each balance from before and after, so the later counting only replays what the profile already
 * holds. Confirm then leads to one of two routines: PresentReward or, for a lost three-team
 * series, PresentLadderLoss by way of the retry offer. Both begin with TakeTheStage and end by
 * showing btnThis, whose tap runs the caller's onLeave.
 */
#include "ladder/league/series/user_match_result_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/render/alpha_group.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "ladder/flag_sprite.h"
#include "ladder/league/series/series_rewards.h"
#include "ladder/league/series/series_score.h"
#include "ladder/pvp/challenge/pvp_revenge_popup.h"
#include "ladder/pvp/ladder.h"
#include "lobby/goods/money_info_item.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(UserMatchResultPopup);

namespace {

constexpr float kMoveSeconds = 1;
constexpr float kBannerSeconds = 1;
// CountUp counts for this long and PresentReward waits for the same time, so the ringing stops as
// the numbers arrive.
constexpr float kCountSeconds = 1.75f;
constexpr float kTotalFadeSeconds = 0.5f;

// Where the player's block and the fading score go: with a reward under them, and without.
constexpr float kPlayerY = 50;
constexpr float kScoreY = -100;
constexpr float kUnrewardedPlayerY = -50;
constexpr float kUnrewardedScoreY = -200;

void Play(std::string_view sound) { SoundManager::Instance().PlaySFX(sound); }

}  // namespace

void UserMatchResultPopup::Fields(FieldVisitor& field) {
    field("cgBackGround2", cgBackGround2);
    field("cgMyInfo", cgMyInfo);
    field("cgOtherInfo", cgOtherInfo);
    field("cgBtnConfirm", cgBtnConfirm);
    field("imgMyFlag", imgMyFlag);
    field("lblMyName", lblMyName);
    field("imgOtherFlag", imgOtherFlag);
    field("lblOtherName", lblOtherName);
    field("lblScore", lblScore);
    field("btnConfirm", btnConfirm);
    field("btnThis", btnThis);
    field("reward", reward);
    field("_rewardContent", _rewardContent);
    field("_pMoneyInfoItem", _pMoneyInfoItem);
    field("win", win);
    field("lose", lose);
    // The gem and gold parts go into two Balance values, which lets both currencies count with the
    // same code.
    field("cgGem", gem.group);
    field("lblGem", gem.total);
    field("tmpGem", gem.counter);
    field("cgGold", gold.group);
    field("lblGold", gold.total);
    field("tmpGold", gold.counter);
    field("_sfxShow", _sfxShow);
    field("_sfxWin", _sfxWin);
    field("_sfxLose", _sfxLose);
    field("_sfxRing", _sfxRing);
    field("_sfxReward", _sfxReward);
    field("_sfxFly", _sfxFly);
}

void UserMatchResultPopup::Setup(const MatchInfo& decided, Callback onLeave) {
    // Copied, since Confirm and the retry offer read it long after Setup has returned.
    series = decided;
    ShowPlayers();
    PayReward();
    btnConfirm->onClick.Add(this, &UserMatchResultPopup::Confirm);
    btnThis->onClick.Add(this, std::move(onLeave));
    Play(_sfxShow);
}

void UserMatchResultPopup::ShowPlayers() {
    imgMyFlag->SetSprite(FlagSprite(series.myPvpInfo.nation));
    lblMyName->SetText(series.myPvpInfo.name);
    imgOtherFlag->SetSprite(FlagSprite(series.otherPvpInfo.nation));
    lblOtherName->SetText(series.otherPvpInfo.name);
    const SeriesScore score(series);
    lblScore->SetText(FormatText("{0} : {1}", score.wins, score.losses));
}

void UserMatchResultPopup::PayReward() {
    const UserInfo& profile = GameManager::Instance().userInfo();
    // Has to be read before PaySeries changes the profile. With 120 gems and a reward of 30,
    // before is 120 and after is 150, and the counter shows 120 until CountUp.
    gem.before = profile.GetGem();
    gold.before = profile.GetGold();
    gem.counter->SetText(FormatNumber(gem.before, "N0"));
    gold.counter->SetText(FormatNumber(gold.before, "N0"));
    for (const MoneyEntry& goods : PaySeries(series)) {
        _pMoneyInfoItem->Clone(_rewardContent)->Get<MoneyInfoItem>()->SetData(goods, true);
    }
    gem.after = profile.GetGem();
    gold.after = profile.GetGold();
}

void UserMatchResultPopup::Confirm() {
    // Blocked first, so that a second tap cannot start the presentation twice.
    btnConfirm->SetInteractable(false);
    btnConfirm->Owner().SetActive(false);
    const SeriesScore score(series);
    // In a decided series the side with more wins holds the majority: 2 : 1 is won, 1 : 2 is lost.
    const bool isWin = score.wins > score.losses;
    // A lost league series goes on to PresentReward, since its loser is paid gold too.
    if (!isWin && Ladder::HasThreeTeams()) return OfferRetry();
    StartRoutine(PresentReward(isWin));
}

void UserMatchResultPopup::OfferRetry() {
    const GameManager& game = GameManager::Instance();
    // The window may be gone when the answer comes, so the callback checks its Ref first.
    const Callback acceptLoss = [self = Ref(this)] {
        if (self) self->StartRoutine(self->PresentLadderLoss());
    };
    // Asks for the price of the coming retry: with none used so far, that of number 1.
    const int price =
        DataManager::Instance().GetPvpRetryPrice(game.matchRetryCount + 1, series.otherPvpInfo.rank, series.roundMax);
    // Without enough gems no offer is made and the loss is shown at once.
    if (game.userInfo().GetGem() < price) return acceptLoss();
    UIManager::Instance().Open<PvpRevengePopup>()->Setup(acceptLoss);
}

Routine UserMatchResultPopup::PresentReward(bool isWin) {
    // A lost series grants no gems, so only the gold is shown.
    gem.group->Owner().SetActive(isWin);
    co_await TakeTheStage(kPlayerY, kScoreY);
    (isWin ? win : lose)->SetActive(true);
    Play(isWin ? _sfxWin : _sfxLose);
    Play(_sfxReward);
    reward->SetActive(true);

    co_await Seconds(kBannerSeconds);
    if (isWin) gem.CountUp();
    gold.CountUp();
    SoundManager::Instance().PlaySFX(_sfxRing, 0, 0, true);

    co_await Seconds(kCountSeconds);
    SoundManager::Instance().StopSFX(_sfxRing);
    // Shown last, after 1 + 1 + 1.75 = 3.75 seconds, so that this button cannot cut the count
    // short.
    btnThis->Owner().SetActive(true);
}

Routine UserMatchResultPopup::PresentLadderLoss() {
    // A ladder loss pays nothing, so neither balance is shown or counted.
    gem.group->Owner().SetActive(false);
    gold.group->Owner().SetActive(false);
    co_await TakeTheStage(kUnrewardedPlayerY, kUnrewardedScoreY);
    lose->SetActive(true);
    Play(_sfxLose);
    btnThis->Owner().SetActive(true);
}

// The player's block moves to the middle while the rest fades.
Routine UserMatchResultPopup::TakeTheStage(float playerY, float scoreY) {
    // The tweens start together and the wait at the end lasts as long as they do, so a routine
    // that awaits this goes on once they are done.
    Tween::Fade(*cgBackGround2, 1, kMoveSeconds);
    Tween::Move(cgMyInfo->Owner(), {0, playerY}, kMoveSeconds);
    Tween::Fade(*cgOtherInfo, 0, kMoveSeconds);
    Tween::Fade(*cgBtnConfirm, 0, kMoveSeconds);
    Tween::Fade(*lblScore, 0, kMoveSeconds);
    Tween::Move(lblScore->Owner(), {0, scoreY}, kMoveSeconds);
    Play(_sfxFly);
    co_await Seconds(kMoveSeconds);
}

void UserMatchResultPopup::Balance::CountUp() const {
    Tween::Count(counter.Get(), before, after, kCountSeconds,
                 [label = counter](int shown) { label->SetText(FormatNumber(shown, "N0")); });
    // Set to its final value at once and fully visible after 0.5 seconds, while the counter runs
    // on to 1.75.
    total->SetText(FormatNumber(after, "N0"));
    Tween::Fade(*group, 1, kTotalFadeSeconds);
}
