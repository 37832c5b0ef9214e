/*
 * Draws one stage of the map from the player's stars and the stage table, and decides what a press
 * on it does. Setup reads the stars once and redraws, so it has to run again before new stars can
 * show. Most elements follow from whether the stage is cleared, next or locked. A press either
 * grants stars through a cheat or loads the match.
 */
#include "lobby/stages/stage_item.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/data_manager_qd.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/button.h"
#include "lobby/developer/cheat_manager.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(StageItem);

namespace {

constexpr int kAllStars = 3;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

}  // namespace

void StageItem::Fields(FieldVisitor& field) {
    field("lblStage", lblStage);
    field("lblAmount", lblAmount);
    field("imgStars", imgStars);
    field("imgPlay", imgPlay);
    field("imgLock", imgLock);
    field("imgGemBG", imgGemBG);
    field("pnlReward", pnlReward);
    field("imgGold", imgGold);
    field("imgGem", imgGem);
    field("imgRayTarget", imgRayTarget);
    field("imgRayTargetGem", imgRayTargetGem);
    field("imgRayTargetPlay", imgRayTargetPlay);
    field("idle", idle);
    field("btnEnter", btnEnter);
    field("matGrayScale", matGrayScale);
}

void StageItem::Setup(int idx) {
    btnEnter->onClick.Set(this, &StageItem::OnClick_btnEnter);
    stageIdx = idx;
    star = Profile().GetStageStar(idx);
    Setup_Elements();
}

void StageItem::Setup_Elements() {
    const StageData& stage = DataManagerQD::GetTable<StageData>().At(stageIdx);
    const bool isCleared = star > 0;
    // Stars rule out the lock. For a stage without them, the length of the profile's stage list
    // decides: with 4 entries, stage 5 is locked and stage 4 is next.
    const bool isLocked = !isCleared && std::ssize(Profile().stage) < stageIdx;
    const bool isNext = !isCleared && !isLocked;
    const bool isClearedGem = isCleared && stage.Reward_type_first == eMoneyType::GEM;

    // Two stars turn on images 0 and 1 and turn off image 2.
    for (int k = 0; k < std::ssize(imgStars); ++k) imgStars[k]->SetActive(star > k);
    imgGemBG->SetActive(isClearedGem);
    imgLock->SetActive(isLocked);
    imgPlay->SetActive(isNext);
    lblStage->Owner().SetActive(isCleared);
    lblStage->SetText(std::to_string(stage.Stage));
    ShowReward(stage, !isCleared, isLocked);

    // The cheat only makes the button respond. The lock stays on show, and the press is still
    // checked in OnClick_btnEnter.
    btnEnter->SetInteractable(!isLocked || CheatManager::Instance().UnlocksStages());
    btnEnter->image = isNext ? imgRayTargetPlay : isClearedGem ? imgRayTargetGem : imgRayTarget;
    if (isNext) {
        idle->Play();
    } else {
        idle->Pause();
    }
}

void StageItem::ShowReward(const StageData& stage, bool isOffered, bool isLocked) {
    pnlReward->SetActive(isOffered);
    lblAmount->SetText(KtUtil::CashComma(std::to_string(stage.Reward_count_first)));
    imgGold->Owner().SetActive(stage.Reward_type_first == eMoneyType::GOLD);
    imgGem->Owner().SetActive(stage.Reward_type_first == eMoneyType::GEM);
    // An item can be set up again for another state, so the default material has to replace the
    // grey one, or the icons would stay grey after unlocking.
    for (Image* icon : {imgGold, imgGem}) icon->material = isLocked ? matGrayScale : Material();
}

void StageItem::OnClick_btnEnter() {
    const CheatManager& cheats = CheatManager::Instance();
    // The clearing cheat comes first and starts no match. Otherwise the index is checked again, as
    // a cheat may have enabled the button of a locked stage: if the player's current stage is 7,
    // stage 7 starts and stage 8 does nothing, unless the free cheat is on.
    if (cheats.stageClear_Passive) {
        Profile().ClearStageStar(stageIdx, kAllStars, true);
        UIManager::Instance().Refresh();
    } else if (cheats.stageFree_Passive || stageIdx <= Profile().GetNowStageData().idx) {
        Start(stageIdx);
    }
}

void StageItem::Start(int idx) {
    GameManager::Instance().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, {eInGameType::STAGE, idx});
}
