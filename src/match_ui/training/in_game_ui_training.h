// The window over the training. It announces the practice, and then fades in the controls with the buttons for the
// help and the pause menu.
#pragma once

#include "ui/windows/back_key_window.h"

class Button;
class Fx_ProgressFont_InGameTitle;

namespace InGame {

class InGameUI_Controller;

class InGameUI_Training final : public BackKeyWindow {
public:
    std::string path() const override { return "InGame/InGameUI_Training"; }
    void OnOpen() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

private:
    void PlayIntro(const char* titleKey);

    Ref<Button> btnHowToPlay, btnPause;
    Ref<AlphaGroup> canvasGroup;
    Ref<InGameUI_Controller> controller;
    Ref<Fx_ProgressFont_InGameTitle> tween_title;
    Ref<Object> tween_ready, tween_start;
};

}  // namespace InGame
