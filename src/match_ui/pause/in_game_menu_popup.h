// The pause menu of every match scene. Time and music stand still while it is open; it offers to resume, restart or
// leave, the help, and another control mode.
#pragma once

#include "app/time.h"
#include "ui/windows/ui_element.h"

class Button;

namespace InGame {

class InGameMenuPopup final : public UIElement {
public:
    // What a HUD's menu button and back key do: opens the menu, or closes the open one.
    static void Toggle();
    // Unless it or a result is showing already.
    static void OpenIfPlaying();

    std::string path() const override { return "InGame/InGameMenuPopup"; }
    void OnOpen() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    void Setup() { Setup_Button(); }
    // A change of control mode awaits its confirmation.
    bool IsDontClose() const { return isDontClose; }

private:
    void OnLateFrame() override;

    void Setup_Button();
    void Setup_ModeButton(Button& button, Object& marker, int controlMode, const char* nameKey);

    void OnClick_Btn_Exit();
    void OnClick_Btn_Resume();
    void OnClick_Btn_Retry();
    void AskToSwitch(int controlMode, const char* nameKey);
    void AbandonMatch(const char* result);

    Ref<Button> Btn_Exit, Btn_Resume, Btn_Retry, Btn_HowToPlay;
    Ref<Button> Btn_ManualMode, Btn_AutoMode, Btn_AIMode;
    Ref<Object> ActiveManual, ActiveAuto, ActiveAI;
    Ref<Object> controlModes;  // The section around the three.
    bool isTouchBlock_old = false;
    eTimeScaleType timeScaleTypeOld = eTimeScaleType::Default;
    bool isDontClose = false;
};

}  // namespace InGame
