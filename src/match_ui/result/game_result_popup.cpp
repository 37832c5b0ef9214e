/*
 * Fills one face of the result window and ties its buttons to the ways out in MatchExits. Wins run
 * through SetupWin, which offers the goods, installs the bonus callback and binds the exit; losses
 * run through SetupLoss, which plays the sound and binds the exit and, where the face has one, the
 * retry. The bonus callback sets isIgnoreShowInterstitial, and LeaveWin then skips the advert.
 * Each set-up adds its handlers to the buttons, so it is meant to run once per opened window.
 */
#include "match_ui/result/game_result_popup.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "data/tables/stage_rows.h"
#include "engine/widgets/button.h"
#include "lobby/goods/money_info_item.h"
#include "lobby/shop/shop_popup.h"
#include "match/game_template_vs_mode.h"
#include "match_ui/hud/in_game_ui.h"
#include "match_ui/result/match_exits.h"
#include "match_ui/result/result_faces.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(GameResultPopup);

namespace {

const GameTemplate_VsMode& Game() { return *GameManager::Instance().game_VsMode(); }

MoneyEntry Goods(eMoneyType type, int count) { return {.type = type, .count = count}; }

// Stages count from 0: with 60 rows the last index is 59.
int LastStage() { return DataManagerQD::GetTable<StageData>().Count() - 1; }

void PlayNextStage() {
    const int stage = GameManager::Instance().PlayStageIdx;
    if (stage < LastStage()) MatchExits::ToMatch({.stageIdx = stage + 1});
}

// The button goes dead when the returned callback runs, not when it is built. It may run after an
// advert and a review request, hence the check that the button still exists.
Callback Locking(Ref<Button> button, Callback leave) {
    return [button, leave = std::move(leave)] {
        if (button) button->SetInteractable(false);
        leave();
    };
}

}  // namespace

void GameResultPopup::Fields(FieldVisitor& field) {
    field("win_stage", win_stage);
    field("win_challenge", win_challenge);
    field("win_training", win_training);
    field("win_mirror", win_mirror);
    field("win_pvp", win_pvp);
    field("lose_stage", lose_stage);
    field("lose_challenge", lose_challenge);
    field("lose_training", lose_training);
    field("lose_mirror", lose_mirror);
    field("lose_pvp", lose_pvp);
    field("lblTitle_win_stage", lblTitle_win_stage);
    field("triggers_win_stage", triggers_win_stage);
    field("btnNext_win_stage", btnNext_win_stage);
    field("lblTitle_lose_stage", lblTitle_lose_stage);
    field("lblRetryGold_lose_Stage", lblRetryGold_lose_Stage);
    field("btnRetryAD_lose_stage", btnRetryAD_lose_stage);
    field("imgChallengeIcon", imgChallengeIcon);
    field("imgsChallengeIcon", imgsChallengeIcon);
    field("pObjMoneyInfoItem", pObjMoneyInfoItem);
}

// With the HUD's menu button hidden, the pause menu cannot be called up from there over the
// result.
void GameResultPopup::OnOpen() {
    if (const Ref<InGameUI> hud = UIManager::Instance().GetOpened<InGameUI>()) hud->Btn_Menu->Owner().SetActive(false);
}

// ---- Wins

void GameResultPopup::Setup_win_stage(const StageData& stage, int stars, bool isFirstClear) {
    lblTitle_win_stage->SetText(Game().title);
    // Triggers are indexed from 0, so three stars take entry 2. No stars pass an empty trigger
    // instead of reaching for entry -1.
    win_stage->Present(stars > 0 ? triggers_win_stage.at(stars - 1) : "");
    const MoneyEntry first = Goods(stage.Reward_type_first, stage.Reward_count_first);
    SetupWin(*win_stage, {isFirstClear ? first : Goods(stage.Reward_type, stage.Reward_count)}, false);

    // The last stage has no successor, so its button is hidden; PlayNextStage checks the same
    // limit again on the press.
    btnNext_win_stage->Owner().SetActive(stage.idx < LastStage());
    btnNext_win_stage->onClick.Add(this, [this] {
        if (!MatchExits::IsSceneChanging()) LeaveWin(PlayNextStage);
    });
}

void GameResultPopup::Setup_win_challenge(const MoneyInfo& reward) {
    // There must be an icon for the index being played, as the lookup is by that index.
    imgChallengeIcon->SetSprite(imgsChallengeIcon.at(GameManager::Instance().PlayStageIdx));
    win_challenge->Present();
    SetupWin(*win_challenge, {reward.GetValue()}, true);
}

void GameResultPopup::Setup_win_training() {
    const StageData& stage = DataManagerQD::GetTable<StageData>().At(GameManager::Instance().PlayStageIdx);
    win_training->Present();
    SetupWin(*win_training, {Goods(stage.Reward_type, stage.Reward_count)}, true);
}

void GameResultPopup::Setup_win_mirror(const MirrorData& mirror) {
    win_mirror->Present();
    SetupWin(*win_mirror, {Goods(mirror.Reward_type, mirror.Reward_count)}, false);
}

// Also advances the win mission, so a second call for the same match would count it twice. The
// goods come from the play record, which has to hold them before this runs.
void GameResultPopup::Setup_win_pvp() {
    GameManager::Instance().userInfo().RunMission(eMissionType::WIN, 1);
    const GameTemplate::PlayEndInfo& record = Game().playEndInfo;
    win_pvp->Present();
    SetupWin(*win_pvp, {Goods(eMoneyType::GEM, record.get_gem), Goods(eMoneyType::GOLD, record.get_gold)}, false);
}

void GameResultPopup::SetupWin(WinFace& face, std::vector<MoneyEntry> rewards, bool locksExit) {
    face.Offer(std::move(rewards));
    // The game manager keeps this beyond the window's life.
    GameManager::Instance().OnWinBonus = [self = Ref(this), &face] {
        // The face belongs to the window, so it may only be touched once the window is known to
        // exist.
        if (!self) return;
        self->isIgnoreShowInterstitial = true;
        face.ShowBonus(*self->pObjMoneyInfoItem);
    };
    face.btnExit->onClick.Add(this, [this, exit = face.btnExit, locksExit] {
        if (!locksExit) return LeaveWin(MatchExits::ToLobby);
        // After a bonus no advert follows, so the button is locked on the press itself. Otherwise
        // it stays live until the advert and review are over and Locking turns it off.
        if (isIgnoreShowInterstitial) exit->SetInteractable(false);
        LeaveWin(Locking(exit, MatchExits::ToLobby));
    });
}

void GameResultPopup::LeaveWin(Callback leave) const {
    if (isIgnoreShowInterstitial) return MatchExits::AfterReview(std::move(leave));
    MatchExits::AfterAdvertAndReview(std::move(leave));
}

// ---- Losses

void GameResultPopup::Setup_lose_stage(const StageData& stage) {
    SetupLoss(*lose_stage, {.asksFirst = true});
    lblTitle_lose_stage->SetText(Game().title);
    lblRetryGold_lose_Stage->SetText(KtUtil::CashComma(std::to_string(stage.Price_retry)));
    btnRetryAD_lose_stage->onClick.Add(this, [this, price = stage.Price_retry] { RetryWithHeadStart(price); });
}

void GameResultPopup::Setup_lose_challenge() { SetupLoss(*lose_challenge, {.locks = true, .asksFirst = true}); }
void GameResultPopup::Setup_lose_training() { SetupLoss(*lose_training, {.locks = true}); }
void GameResultPopup::Setup_lose_mirror() { SetupLoss(*lose_mirror, {.locks = true}); }
void GameResultPopup::Setup_lose_pvp() { SetupLoss(*lose_pvp, {.locks = true}); }

void GameResultPopup::SetupLoss(ResultFace& face, ExitRule rule) {
    face.Present();
    SoundManager::Instance().PlaySFX("lose");

    const auto bind = [this, rule](const Ref<Button>& button, Callback leave) {
        // The lock is wrapped first and so ends up innermost. A lost challenge runs advert,
        // review, lock, then the scene load; a lost practice locks and loads directly.
        if (rule.locks) leave = Locking(button, std::move(leave));
        if (rule.asksFirst) leave = [leave] { MatchExits::AfterAdvertAndReview(leave); };
        button->onClick.Add(this, std::move(leave));
    };
    bind(face.btnExit, MatchExits::ToLobby);
    // Not every face has a retry button, so the reference may be empty.
    if (face.btnRetry) bind(face.btnRetry, MatchExits::Replay);
}

void GameResultPopup::RetryWithHeadStart(int price) {
    // During a scene change a new load would be dropped, and the gold would be spent for nothing.
    if (MatchExits::IsSceneChanging()) return;
    UserInfo& user = GameManager::Instance().userInfo();
    // Gold equal to the price is enough: 300 at a price of 300 leaves 0. With less, nothing is
    // charged and the shop opens on its gold tab.
    if (user.GetGold() < price) {
        ShopPopup::Show(ShopPopup::kGoldTab);
        return PopupUtil::Toast("UI_Toast_Gold_Lack");
    }
    user.AddGold(-price, false);
    btnRetryAD_lose_stage->SetInteractable(false);
    MatchExits::ToMatch({.stageReward = true});
}

}  // namespace InGame
