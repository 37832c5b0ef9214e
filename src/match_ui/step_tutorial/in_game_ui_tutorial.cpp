/*
 * Runs the tutorial's window: its fades, its texts, its slow-motion overlay and its closing panel.
 * The methods that return a Routine wait for their tweens, so a caller can await them in order,
 * while the others start a change and return at once. Leaving slow motion means both resetting the
 * overlay and restoring the default time scale, which EndSlowMotion does together.
 */
#include "match_ui/step_tutorial/in_game_ui_tutorial.h"

#include "app/time.h"
#include "data/gstring.h"
#include "engine/render/alpha_group.h"
#include "engine/widgets/label.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_Tutorial);

namespace {

constexpr float kWindowFadeSeconds = 0.5f;
constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kMessageFadeSeconds = 0.5f;
constexpr float kMessageSeconds = 1;
constexpr float kPanelFadeSeconds = 0.25f;
constexpr float kPanelButtonsDelay = 0.25f;

}  // namespace

Wait UntilTimeRuns() {
    return Until([] { return Time::timeScale() != 0; });
}

Wait UntilOver(const Tween& tween) {
    // The tween is captured by value because callers pass temporaries, which are gone before the
    // wait ends.
    return Until([tween] { return !tween.IsActive(); });
}

void InGameUI_Tutorial::Fields(FieldVisitor& field) {
    field("pnlPlaying", pnlPlaying);
    field("pnlComplate", pnlComplate);
    field("btnAllSkip", btnAllSkip);
    field("btnSkip", btnSkip);
    field("lblSkip", lblSkip);
    field("lblTutorialDesc", lblTutorialDesc);
    field("descPlate", descPlate);
    field("lblNotify", lblNotify);
    field("controller", controller);
    field("timeStop", timeStop);
    field("timeStopOut", timeStopOut);
    field("btnExit", btnExit);
    field("btnRetry", btnRetry);
}

void InGameUI_Tutorial::Init() {
    const auto bind = [this](Button& button, const Callback& action) {
        // The capture refers to the member callback itself, so an action assigned after Init()
        // still runs on a click. For the same reason bind must not be given a temporary.
        button.onClick.Add(this, [&action] {
            Time::SetTimeScale(eTimeScaleType::Default);
            RunIfSet(action);
        });
    };
    bind(*btnAllSkip, action_Exit);
    bind(*btnExit, action_Exit);
    bind(*btnSkip, action_Skip);
    bind(*btnRetry, action_Retry);
    pnlComplate->Owner().SetActive(false);
    controller->SetupManual();
}

void InGameUI_Tutorial::FadeWindow(bool isShown) {
    Tween::Fade(*Owner().GetOrAdd<AlphaGroup>(), isShown ? 1 : 0, kWindowFadeSeconds);
    // Touches are blocked as soon as a fade-out starts and let through as soon as a fade-in
    // starts, without waiting for the fade.
    UIManager::Instance().SetTouchBlock(!isShown);
}

void InGameUI_Tutorial::EnableSkipButtons(bool isEnabled) {
    btnAllSkip->SetInteractable(isEnabled);
    btnSkip->SetInteractable(isEnabled);
}

Routine InGameUI_Tutorial::Show_Button() {
    co_await UntilOver(Tween::Fade(*pnlPlaying, 1, kButtonFadeSeconds));
    // Enabled after the fade, and in Hide_Button disabled before it, so the buttons take no click
    // while they are half visible.
    EnableSkipButtons(true);
}

Routine InGameUI_Tutorial::Hide_Button() {
    EnableSkipButtons(false);
    co_await UntilOver(Tween::Fade(*pnlPlaying, 0, kButtonFadeSeconds));
}

void InGameUI_Tutorial::SetTutorialDescStr(const std::string& text) {
    lblTutorialDesc->SetText(text);
    descPlate->SetActive(!text.empty());
}

Routine InGameUI_Tutorial::MessagePopup(eTutorialStep step, bool isStart) {
    if (step != eTutorialStep::TUTORIAL_START && step != eTutorialStep::TUTORIAL_END) {
        const char* key = isStart ? TitleKeyOf(step) : "Tutorial_Temp_22";
        // Max is the one step that can get here without a title key, and it shows an empty line.
        lblNotify->SetText(key ? GString::Get(key) : "");
    }
    lblNotify->color.a = 0;
    co_await UntilOver(Tween::Fade(*lblNotify, 1, kMessageFadeSeconds));
    co_await Seconds(kMessageSeconds);
    // If time stands still when the message's second is over, the line stays up until time runs
    // again.
    co_await UntilTimeRuns();
    co_await UntilOver(Tween::Fade(*lblNotify, 0, kMessageFadeSeconds));
}

void InGameUI_Tutorial::EndSlowMotion() {
    DropSlowOverlay();
    Time::SetTimeScale(eTimeScaleType::Default);
}

Routine InGameUI_Tutorial::Skip() {
    EndSlowMotion();
    co_await Hide_Button();
}

void InGameUI_Tutorial::TutorialComplate() {
    const auto showButtons = [this](bool isShown) {
        btnExit->Owner().SetActive(isShown);
        btnRetry->Owner().SetActive(isShown);
    };
    EndSlowMotion();
    pnlComplate->Owner().SetActive(true);
    pnlComplate->alpha = 0;
    // The buttons appear 0.5 seconds after the call: 0.25 for the panel's fade and 0.25 of delay.
    showButtons(false);
    Tween::Sequence(this)
        .Append(Tween::Fade(*pnlComplate, 1, kPanelFadeSeconds))
        .Wait(kPanelButtonsDelay)
        .Call([showButtons] { showButtons(true); });
}

void InGameUI_Tutorial::SwapSlowOverlay(bool isSlow) {
    // The group about to be hidden must have finished its own fade: timeStopOut at 0 before slow
    // motion, timeStop at 1 after it. If timeStopOut is still at 0.4, a call with isSlow changes
    // nothing and has to be made again.
    const AlphaGroup& leaving = isSlow ? *timeStopOut : *timeStop;
    if (!leaving.Owner().Active() || leaving.alpha != (isSlow ? 0 : 1)) return;
    timeStop->Owner().SetActive(isSlow);
    timeStopOut->Owner().SetActive(!isSlow);
}

void InGameUI_Tutorial::DropSlowOverlay() {
    // No alpha is checked here. This leaves timeStopOut active, which is what
    // SwapSlowOverlay(true) needs to start from.
    timeStop->Owner().SetActive(false);
    timeStopOut->Owner().SetActive(true);
}

}  // namespace InGame
