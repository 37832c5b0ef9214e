// The window over the 3-vs-3 match: the score panel, the touch controls and the buttons for the menu, the help and the
// tutorials. It also runs the guide mode, which slows the match while the user's jumping player is near the ball.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/windows/back_key_window.h"

class Button;
class Image;
class Label;

namespace InGame {

class Game_3vs3;
class InGameUI_Controller;
class InGameUI_GameInfo;
class InGameUI_Notifier;

class InGameUI final : public BackKeyWindow {
public:
    std::string path() const override { return "InGame/InGameUI"; }
    void OnOpen() override { Setup(); }
    void OnRefresh() override { Refresh(); }
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    void Setup();
    void Setup_Controller();
    // Shows the teams' hp.
    void Refresh();
    Ref<Label> GetScoreText() const;

    // These also switch the window manager's touch block off and on.
    void Show();
    void Hide();

    Ref<InGameUI_GameInfo> GameInfo;
    Ref<InGameUI_Controller> Controller;
    Ref<InGameUI_Notifier> Notifier;
    Ref<Button> Btn_Menu;

private:
    void OnFrame() override;

    void FadeTo(float alpha);
    void Setup_Buttons();
    void Setup_TutorialButtons();
    void SetGuideMode(bool isOn);
    void UpdateGuide(const Game_3vs3& game);
    float GuideScale() const;

    Ref<AlphaGroup> canvasGroup;
    Ref<Button> Btn_HowToPlay, Btn_Tutorial_Manual, Btn_Tutorial_Auto;
    Ref<Button> btnGuideMode;
    Ref<Image> imgGuideModeOn, imgGuideModeOff;
    float slowRadius = 1.5f;  // Court units between the hand and the ball.
    Ref<Object> timeStop;
    std::vector<float> guideScales;  // By the stage that the player has reached.
    Tween fade;
};

}  // namespace InGame
