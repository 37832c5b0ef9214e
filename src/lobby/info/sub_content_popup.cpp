/*
 * Connects each button to the start of a side mode and shows the mini game's score. Practice and
 * mirror matches draw a random stage or row and load at once, while the mini game first checks the
 * control mode. All three end in Play, which requests the change from lobby to match.
 */
#include "lobby/info/sub_content_popup.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/data_manager_qd.h"
#include "engine/core/random.h"
#include "engine/widgets/button.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"

REGISTER_COMPONENT(SubContentPopup);

namespace {

constexpr int kFirstPracticeStage = 85;
constexpr int kLastPracticeStage = 88;

void Play(const PlayRequest& request) { GameManager::Instance().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, request); }

void StartPractice() {
    // The upper bound is raised by one so that stage 88 can be drawn as well as 85.
    Play({eInGameType::PRACTICE, SharedRandom().Range(kFirstPracticeStage, kLastPracticeStage + 1)});
}

void StartMirror() {
    Play({eInGameType::MIRROR, SharedRandom().Range(0, DataManagerQD::GetTable<MirrorData>().Count())});
}

}  // namespace

void SubContentPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("btnPractice", btnPractice);
    field("btnMirror", btnMirror);
    field("btnMiniGame", btnMiniGame);
    field("lblScore", lblScore);
}

void SubContentPopup::OnOpen() {
    btnClose->onClick.Set(this, &SubContentPopup::Close);
    btnPractice->onClick.Set(this, StartPractice);
    btnMirror->onClick.Set(this, StartMirror);
    btnMiniGame->onClick.Set(this, &SubContentPopup::StartMiniGame);
}

void SubContentPopup::OnRefresh() {
    lblScore->SetText(KtUtil::CashComma(std::to_string(GameManager::Instance().userInfo().GetMiniGameScore())));
}

void SubContentPopup::StartMiniGame() {
    // The mini game starts only under manual control; otherwise a toast explains why and the lobby
    // stays.
    if (GameManager::Instance().localInfo.controll() != LocalInfo::kControllManual) {
        PopupUtil::Toast("UI_SubContent_AutoModeWarning");
        return;
    }
    // Disabled before the load begins, so a second press cannot request it again.
    btnMiniGame->SetInteractable(false);
    Play({eInGameType::MINIGAME});
}
