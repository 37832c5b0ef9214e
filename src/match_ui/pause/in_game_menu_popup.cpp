/*
 * Stops the match behind a menu and, on closing, puts back what opening changed: OnOpen saves the
 * touch block and the time scale type, OnClose restores both. In between, OnLateFrame keeps the
 * clock stopped and remembers a newer time scale type for OnClose. Exit and retry share one path:
 * AbandonMatch completes and sends the record of the match, then Leave goes on to the scene
 * change. A new control mode also restarts the match, but through the question in AskToSwitch and
 * without that record.
 */
#include "match_ui/pause/in_game_menu_popup.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "lobby/info/how_to_play_popup.h"
#include "match/game_3vs3.h"
#include "match_ui/result/game_result_popup.h"
#include "match_ui/result/match_exits.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(InGameMenuPopup);

using enum eInGameType;

namespace {

bool IsLoading() { return GameManager::Instance().IsLoading(); }

bool IsPlayingOneOf(std::initializer_list<eInGameType> types) {
    return std::find(types.begin(), types.end(), GameManager::Instance().PlayInGameType) != types.end();
}

// In a stage or challenge `leave` waits behind the advert and the review request; in other types
// it runs at once.
void Leave(Callback leave) {
    if (IsPlayingOneOf({STAGE, CHALLENGE})) return MatchExits::AfterAdvertAndReview(std::move(leave));
    leave();
}

// Without a MatchInfo there is no series and nothing changes. For types other than PVP3 only the
// MatchInfo goes; PVP3 also loses its play type and its retry count.
void DropSeries(GameManager& manager) {
    if (!manager.MatchInfo) return;
    manager.MatchInfo.reset();
    if (manager.PlayInGameType != PVP3) return;
    manager.PlayInGameType = eInGameType::Max;
    manager.matchRetryCount = 0;
}

}  // namespace

void InGameMenuPopup::Fields(FieldVisitor& field) {
    field("Btn_Exit", Btn_Exit);
    field("Btn_Resume", Btn_Resume);
    field("Btn_Retry", Btn_Retry);
    field("Btn_HowToPlay", Btn_HowToPlay);
    field("Btn_ManualMode", Btn_ManualMode);
    field("Btn_AutoMode", Btn_AutoMode);
    field("Btn_AIMode", Btn_AIMode);
    field("ActiveManual", ActiveManual);
    field("ActiveAuto", ActiveAuto);
    field("ActiveAI", ActiveAI);
    field("controlModes", controlModes);
}

// While the question about a control mode is up, the menu stays open and the press has no effect.
void InGameMenuPopup::Toggle() {
    if (IsLoading()) return;
    const Ref<InGameMenuPopup> menu = UIManager::Instance().GetOpened<InGameMenuPopup>();
    if (!menu) return OpenIfPlaying();
    if (!menu->IsDontClose()) menu->Close();
}

void InGameMenuPopup::OpenIfPlaying() {
    if (!UIManager::Instance().GetOpened<GameResultPopup>()) UIManager::Instance().Open<InGameMenuPopup>();
}

void InGameMenuPopup::OnOpen() {
    isTouchBlock_old = UIManager::Instance().IsTouchBlock;
    UIManager::Instance().SetTouchBlock(false);
    Setup_Button();
    // Has to be read before the pause below replaces it, or closing would bring back the pause
    // itself.
    timeScaleTypeOld = Time::ScaleType();
    if (!IsLoading()) Time::SetTimeScale(eTimeScaleType::PauseIngame);
    SoundManager::Instance().PauseBGM();
}

// What runs on real time, such as a skill's cut-in, may start the clock behind the menu. That is put off until the
// menu closes, and no step falls due in between.
void InGameMenuPopup::OnLateFrame() {
    // A scale of 0 means that the clock still stands, so there is nothing to put right.
    if (Time::timeScale() == 0 || IsLoading() || UIManager::Instance().GetOpened<InGameMenuPopup>() != this) return;
    // PauseIngame is never saved here. If the menu's own type is set but the clock runs, the older
    // saved type stays the one to return to.
    if (Time::ScaleType() != eTimeScaleType::PauseIngame) timeScaleTypeOld = Time::ScaleType();
    Time::SetTimeScale(eTimeScaleType::PauseIngame);
}

void InGameMenuPopup::OnClose() {
    // A scene that was started directly has never set a mode.
    Time::SetTimeScale(timeScaleTypeOld == eTimeScaleType::Max ? eTimeScaleType::Default : timeScaleTypeOld);
    UIManager::Instance().SetTouchBlock(isTouchBlock_old);
    SoundManager::Instance().UnPauseBGM();
}

void InGameMenuPopup::Setup_Button() {
    Btn_Exit->onClick.Set(this, &InGameMenuPopup::OnClick_Btn_Exit);
    Btn_Resume->onClick.Set(this, &InGameMenuPopup::OnClick_Btn_Resume);
    Btn_Retry->onClick.Set(this, &InGameMenuPopup::OnClick_Btn_Retry);
    Btn_HowToPlay->onClick.Set(this, HowToPlayPopup::Open);
    Setup_ModeButton(*Btn_AutoMode, *ActiveAuto, LocalInfo::kControllAuto, "UI_AutoMode");
    Setup_ModeButton(*Btn_ManualMode, *ActiveManual, LocalInfo::kControllManual, "UI_ManualMode");
    Setup_ModeButton(*Btn_AIMode, *ActiveAI, LocalInfo::kControllAi, "UI_AIMode");

    // These types allow no second try, so they lose both the retry button and the control modes,
    // since a change of mode starts the match again. Tutorials and training keep the retry and
    // lose only the modes.
    const bool isOneTry = IsPlayingOneOf({MINIGAME, PVP, USERMATCH, PVP3});
    Btn_Retry->Owner().SetActive(!isOneTry);
    controlModes->SetActive(!isOneTry && !IsPlayingOneOf({TUTORIAL, TUTORIAL_AUTO, TRAINING}));
}

// The mode in use gets its marker and a dead button, so a question can only be about a different
// mode.
void InGameMenuPopup::Setup_ModeButton(Button& button, Object& marker, int controlMode, const char* nameKey) {
    const bool isCurrent = GameManager::Instance().localInfo.controll() == controlMode;
    button.SetInteractable(!isCurrent);
    marker.SetActive(isCurrent);
    button.onClick.Set(this, [this, controlMode, nameKey] { AskToSwitch(controlMode, nameKey); });
}

void InGameMenuPopup::OnClick_Btn_Exit() {
    if (IsLoading()) return;
    GameManager& manager = GameManager::Instance();
    // Copied before DropSeries, which may overwrite PlayInGameType with Max.
    manager.PrevInGameType = manager.PlayInGameType;
    DropSeries(manager);
    AbandonMatch("Exit");
    Leave(MatchExits::ToLobby);
}

void InGameMenuPopup::OnClick_Btn_Resume() {
    if (!IsLoading()) Close();
}

void InGameMenuPopup::OnClick_Btn_Retry() {
    if (IsLoading()) return;
    AbandonMatch("Restart");
    Leave(MatchExits::Replay);
}

void InGameMenuPopup::AbandonMatch(const char* result) {
    // Leaving may wait for the answer to a review request with the menu still open. Dead buttons
    // keep a second press from sending the record twice.
    for (const Ref<Button>& button : {Btn_Exit, Btn_Resume, Btn_Retry, Btn_HowToPlay}) button->SetInteractable(false);

    GameTemplate& mode = *GameManager::Instance().game();
    GameTemplate::PlayEndInfo& record = mode.playEndInfo;
    record.play_result = result;
    record.get_gem = 0;
    record.get_gold = 0;
    record.playtime = mode.PlayedSeconds();
    // Only a 3vs3 match has its score copied here; for other modes the record keeps the score it
    // already holds.
    if (const Game_3vs3* match = GameManager::Instance().game_3vs3()) record.score = match->score;
    mode.Analytics_PlayEndEvent();
    Tween::KillAll();
}

void InGameMenuPopup::AskToSwitch(int controlMode, const char* nameKey) {
    if (IsLoading()) return;
    // Set before the question appears, so that Toggle cannot close the menu underneath it. Both
    // answers clear it through `release`, which first checks that the menu still exists.
    isDontClose = true;
    const Callback release = [self = Ref(this)] {
        if (self) self->isDontClose = false;
    };
    PopupUtil::ShowMessage({
        .title = GString::Get("UI_MessagePopup_Notify"),
        .message = FormatText(GString::Get("UI_Controll_Change_Restart"), GString::Get(nameKey)),
        .onYes =
            [release, controlMode] {
                release();
                // The mode is stored before the load is requested, so the restart already finds
                // the new setting.
                GameManager::Instance().localInfo.SetControll(controlMode);
                MatchExits::ToMatch({});
            },
        .onNo = release,
    });
}

}  // namespace InGame
