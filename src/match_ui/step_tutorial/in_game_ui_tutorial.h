// The window over the step tutorial: the controls, the lesson's description, the message line, the skip buttons, the
// slow-motion overlay and the closing panel. The mode calls it, and gives it the three actions to run.
#pragma once

#include "engine/tween/tween.h"
#include "match_ui/step_tutorial/tutorial_step.h"
#include "ui/windows/back_key_window.h"

class Button;
class Label;

namespace InGame {

class InGameUI_Controller;

Wait UntilTimeRuns();
Wait UntilOver(const Tween& tween);

class InGameUI_Tutorial final : public BackKeyWindow {
public:
    std::string path() const override { return "InGame/InGameUI_Tutorial"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

    // These also switch the window manager's touch block off and on.
    void Show() { FadeWindow(true); }
    void Hide() { FadeWindow(false); }

    Routine Show_Button();
    Routine Hide_Button();
    void SetTutorialDescStr(const std::string& text);
    // A lesson's title or its praise. Around the lessons the line keeps the template's opening text.
    Routine MessagePopup(eTutorialStep step, bool isStart);
    Routine Skip();
    void TutorialComplate();

    // Only once the overlay's last fade is over.
    void SwapSlowOverlay(bool isSlow);
    // At once.
    void DropSlowOverlay();

    Ref<InGameUI_Controller> controller;
    Callback action_Skip, action_Exit, action_Retry;

private:
    void FadeWindow(bool isShown);
    void EnableSkipButtons(bool isEnabled);
    void EndSlowMotion();

    Ref<AlphaGroup> pnlPlaying, pnlComplate;
    Ref<Button> btnAllSkip, btnSkip;
    Ref<Label> lblSkip, lblTutorialDesc, lblNotify;
    Ref<Object> descPlate;
    Ref<AlphaGroup> timeStop, timeStopOut;
    Ref<Button> btnExit, btnRetry;
};

}  // namespace InGame
