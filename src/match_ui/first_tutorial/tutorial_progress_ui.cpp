/*
 * Runs the tutorial's window with two buttons that it borrows from the match HUD. `Init` locks
 * both and listens to their presses; `ShowHint` unlocks one and may stop time, and the press, or
 * the key that stands in for it, leads to `HideHint`, which restarts time and locks the button
 * again. The ways out raise flags on the shared `TutorialProgress`. `InGameUI` has to be open
 * before `Init`, since its controller supplies the buttons.
 */
#include "match_ui/first_tutorial/tutorial_progress_ui.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/render/alpha_group.h"
#include "engine/widgets/input.h"
#include "match/game_3vs3.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/first_tutorial/tutorial_progress.h"
#include "match_ui/hud/in_game_ui.h"
#include "match_ui/result/match_exits.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(TutorialProgressUI);

namespace {

constexpr float kPanelFadeSeconds = 0.25f;
constexpr float kPanelButtonsDelay = 0.25f;
constexpr Color kOpaque{1, 1, 1, 1};
constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace

void TutorialProgressUI::Fields(FieldVisitor& field) {
    field("missionLine", missionLine);
    field("lblMission", lblMission);
    field("lblNotice", lblNotice);
    field("btnExit", btnExit);
    field("btnRetry", btnRetry);
    field("BtnArrow1", BtnArrow1);
    field("BtnArrow2", BtnArrow2);
    field("btnSkip", btnSkip);
    field("btnSkipAll", btnSkipAll);
    field("complate", complate);
    field("timeStop", timeStop);
}

void TutorialProgressUI::Init() {
    const InGameUI_Controller& controls = *UIManager::Instance().GetOpened<InGameUI>()->Controller;
    actionButton1 = controls.btn_Action_Auto_1;
    actionButton2 = controls.btn_Action_Auto_2;
    actionButton1->onActionDown.Add(this, &TutorialProgressUI::HideBtn1);
    actionButton2->onActionDown.Add(this, &TutorialProgressUI::HideBtn2);
    actionButton1->SetIsInteract(false);
    actionButton2->SetIsInteract(false);

    progress = GameManager::Instance().game_3vs3()->TutorialProgress;
    btnExit->onClick.Add(this, &TutorialProgressUI::Exit);
    btnRetry->onClick.Add(this, &TutorialProgressUI::Retry);
    btnSkip->onClick.Add(this, &TutorialProgressUI::Skip);
    btnSkipAll->onClick.Add(this, &TutorialProgressUI::SkipAll);
}

// A key answers a hint as a press of its button does; time would stay stopped otherwise.
void TutorialProgressUI::OnFrame() {
    if (!progress) return;
    const Input& input = Service<Input>();
    // The event is raised directly, so the lock has to be asked here; a key pressed while its
    // button is locked does nothing.
    if (actionButton1->IsInteract() && input.KeyDown(Key::J)) actionButton1->onActionDown.Raise();
    if (actionButton2->IsInteract() && (input.KeyDown(Key::K) || input.KeyDown(Key::L)))
        actionButton2->onActionDown.Raise();
}

void TutorialProgressUI::OnRefresh() {
    lblMission->SetText(mission + " " + FormatText(GString::Get("Tutorial_Auto_Remain"), goal - step));
}

void TutorialProgressUI::ShowMission(bool isShow) { missionLine->SetActive(isShow); }

void TutorialProgressUI::Notice(std::string_view message) {
    // The one before is due to end in this very frame, and would take the new text with it.
    notice.Kill();
    lblNotice->SetText(message);
    lblNotice->color = kTransparent;
    lblNotice->Owner().SetActive(true);
    // With `timeScale` at 0.7 the text takes 0.35 s to appear, holds for 0.7 s and fades for 0.35
    // s, so the label goes off after 1.4 s.
    notice = Tween::Sequence(this)
                 .Append(Tween::Tint(*lblNotice, kOpaque, timeScale / 2))
                 .Wait(timeScale)
                 .Append(Tween::Tint(*lblNotice, kTransparent, timeScale / 2))
                 .Call([this] { lblNotice->Owner().SetActive(false); });
}

void TutorialProgressUI::ShowHint(Button& arrow, Btn_Action& button, bool isTimeStop) {
    // The flag starts out false, so no hint shows until it is set from outside or a `HideHint` has
    // run.
    if (!isAbleShow) return;
    arrow.Owner().SetActive(true);
    // Loading or leaving withholds just the stop; the arrow and the button still come up.
    if (isTimeStop && !GameManager::Instance().IsLoading() && progress && !progress->isExit) {
        Time::SetTimeScale(eTimeScaleType::PauseIngame);
        timeStop->SetActive(true);
    }
    button.SetIsInteract(true);
    isAbleShow = false;
}

// Also runs at a press of the button, through the listeners added in `Init`, whether or not the
// hint had stopped time.
void TutorialProgressUI::HideHint(Button& arrow, Btn_Action& button) {
    arrow.Owner().SetActive(false);
    EndTimeStop();
    isAbleShow = true;
    button.SetIsInteract(false);
}

// Goes back to the default scale, not to the one before the stop, which `ShowHint` doesn't keep.
void TutorialProgressUI::EndTimeStop() {
    timeStop->SetActive(false);
    Time::SetTimeScale(eTimeScaleType::Default);
}

void TutorialProgressUI::ShowComplate() {
    const auto showButtons = [this](bool isShown) {
        btnExit->Owner().SetActive(isShown);
        btnRetry->Owner().SetActive(isShown);
    };
    // Nothing is left to skip once the panel is up.
    btnSkip->Owner().SetActive(false);
    btnSkipAll->Owner().SetActive(false);
    complate->Owner().SetActive(true);
    complate->alpha = 0;
    // The ways out appear 0.5 s after the panel starts to fade in: 0.25 s of fade and 0.25 s of
    // wait.
    showButtons(false);
    Tween::Sequence(this)
        .Append(Tween::Fade(*complate, 1, kPanelFadeSeconds))
        .Wait(kPanelButtonsDelay)
        .Call([showButtons] { showButtons(true); });
}

void TutorialProgressUI::Exit() {
    // Set before leaving, so that a hint raised meanwhile can't stop time again.
    progress->isExit = true;
    // A player with a star on stage 0 goes back to the lobby; one without goes straight into that
    // stage.
    if (GameManager::Instance().userInfo().GetStageStar(0) > 0) return MatchExits::ToLobby();
    MatchExits::ToMatch({eInGameType::STAGE, 0});
}

void TutorialProgressUI::Retry() {
    progress->isExit = true;
    MatchExits::ToMatch({eInGameType::TUTORIAL_AUTO});
}

void TutorialProgressUI::Skip() {
    EndTimeStop();
    progress->isSkip = true;
}

void TutorialProgressUI::SkipAll() {
    // Logs the current lesson and the rest, `Max` included: from `UNDER_SERVE` that makes
    // `UNDER_SERVE`, `JUMP_SERVE`, `SPIKE`, `SLIDING` and `Max`. Between the lessons the type is
    // already `Max`, so one entry goes out.
    for (int value = ToInt(progress->tutorialType); value <= ToInt(eTutorialType::Max); ++value) {
        // The jump serve's two halves are one step of the funnel.
        const auto lesson = static_cast<eTutorialType>(value);
        if (lesson != eTutorialType::FLOATING) TutorialProgress::LogFunnel("AllSkip", lesson);
    }
    EndTimeStop();
    Exit();
}

}  // namespace InGame
