/*
 * Prepares the training window and plays its intro. OnOpen() reads the practice from the running
 * Game_Training, which must exist and have its trainingAction set by then; Game_Training::Init()
 * sets it before opening this window. The choice decides the control buttons and the title, and
 * PlayIntro() then runs the banners as one timed sequence.
 */
#include "match_ui/training/in_game_ui_training.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/gstring.h"
#include "engine/render/alpha_group.h"
#include "engine/tween/tween.h"
#include "lobby/info/how_to_play_popup.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "match_ui/training/game_training.h"
#include "ui/effects/banners.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_Training);

namespace {

constexpr float kBannerSeconds = 1;
constexpr float kFadeInSeconds = 0.25f;

eButtonSet ButtonsOf(const Game_Training& training) {
    if (training.IsBlockPractice()) return eButtonSet::BlockOnly;
    // An action that is neither practice leaves the controller's buttons as they are.
    return training.IsSpikePractice() ? eButtonSet::SpikeOnly : eButtonSet::Unchanged;
}

}  // namespace

void InGameUI_Training::Fields(FieldVisitor& field) {
    field("btnHowToPlay", btnHowToPlay);
    field("btnPause", btnPause);
    field("canvasGroup", canvasGroup);
    field("controller", controller);
    field("tween_title", tween_title);
    field("tween_ready", tween_ready);
    field("tween_start", tween_start);
}

void InGameUI_Training::OnOpen() {
    const Game_Training& training = *GameManager::Instance().game_Training();
    btnHowToPlay->onClick.Set(this, HowToPlayPopup::Open);
    btnPause->onClick.Set(this, InGameMenuPopup::Toggle);
    controller->buttonSet = ButtonsOf(training);
    controller->SetupManual();
    PlayIntro(training.IsBlockPractice() ? "Blocking Training" : "Spike Training");
}

// The back key opens or closes the pause menu and leaves this window open.
void InGameUI_Training::BackkeyAction() { InGameMenuPopup::Toggle(); }

void InGameUI_Training::PlayIntro(const char* titleKey) {
    tween_title->SetMessage(GString::Get(titleKey));
    SoundManager::Instance().PlaySFX("ingame_stage_enter");

    // Used by calls that run after PlayIntro() has returned, so they capture it by value.
    const auto replace = [](Object& shown, Object& next, const char* sound) {
        shown.SetActive(false);
        next.SetActive(true);
        SoundManager::Instance().PlaySFX(sound);
    };
    // The title shows at 1 second, ready at 2 and start at 3. The last banner goes at 4, and the
    // controls are fully visible at 4.25.
    Tween::Sequence(this)
        .Wait(kBannerSeconds)
        .Call([this] { tween_title->Owner().SetActive(true); })
        .Wait(kBannerSeconds)
        .Call([this, replace] { replace(tween_title->Owner(), *tween_ready, "ingame_stage_ready"); })
        .Wait(kBannerSeconds)
        .Call([this, replace] { replace(*tween_ready, *tween_start, "ingame_stage_start"); })
        .Wait(kBannerSeconds)
        .Call([this] { tween_start->SetActive(false); })
        .Append(Tween::Fade(*canvasGroup, 1, kFadeInSeconds));
}

}  // namespace InGame
