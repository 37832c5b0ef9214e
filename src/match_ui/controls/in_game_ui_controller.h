// The touch controls of every match HUD (template "InGame/Controls"). They never move a player: a press queues a
// request on the manually controlled player, or raises a flag for the automatic one. Each physics step the buttons take
// the icons of what a press would start (in_game_ui_controller_icons.cpp).
#pragma once

#include "engine/scene/component.h"
#include "match_ui/controls/action_widgets.h"

namespace InGame {

class Human;
class Human_AutoController;

// Which of the manual buttons a mode offers. `Unchanged` leaves them as they are.
NAMED_ENUM(eButtonSet, Rally, SpikeOnly, BlockOnly, Unchanged);

class InGameUI_Controller final : public Component {
public:
    // Call it once, when the HUD opens.
    void Setup();
    // The same for a mode that can only be played by hand, whatever the stored control mode is.
    void SetupManual();
    // Decides how the user's player is steered: by hand, automatically or, if the game manager asks for it, by the AI.
    void Auto(bool isAuto);
    // The serve assist: a manual player's serve is played the automatic way.
    void Simple(bool isOn);
    // In the step tutorial, makes button 2 start the scripted jump serve.
    void TutorialServeMode(bool isOn);

    static bool IsAuto();
    // The manually controlled player, if there is one.
    static Human* player();

    void Fields(FieldVisitor& field) override;

    eButtonSet buttonSet = eButtonSet::Rally;
    Event<Human&> onTutorialServe;
    bool isSimple = false;
    bool isTutorialServeMode = false;

    Ref<Object> Obj_UnAuto;
    Ref<InGame::Slider_Move> Slider_Move;
    Ref<Btn_Action> btn_Action_UnAuto_1, btn_Action_UnAuto_2, btn_Action_UnAuto_3;
    Ref<Object> Obj_Auto;
    Ref<Btn_Action> btn_Action_Auto_1, btn_Action_Auto_2;

    // Marks with which the step tutorial points at a control.
    Ref<Object> emphasize_under_serve, emphasize_spike_serve, emphasize_receive, emphasize_spike;
    Ref<Object> emphasize_toss, emphasize_move, emphasize_blocking, emphasize_sliding;

private:
    void OnFrame() override;
    void OnStep() override;

    void HandOverToAi();
    void EnableSlider(bool isEnabled);
    void Setup_Move();
    void Setup_Buttons();

    void PressButton1();
    void PressButton2();
    void ReleaseButton2();
    void PressButton3();

    void Update_Auto();
    void Update_UnAuto();
    bool DimBusyButtons(const Human& human);
    void ShowRallyButtons(const Human& human);
    void ShowSpikeButton(const Human& human);
    void ShowBlockButton(const Human& human);
    void ShowButtons(bool first, bool second, bool third);

    Ref<Image> img_SERVE_UNDER, img_SLIDING, img_JUMP_PAINT_ATK;
    Ref<Image> img_SERVE, img_RECEIVE, img_BLOCKING, img_JUMP_TOSS;
    Ref<Image> img_JUMP, img_JUMP_SPIKE_ATK;
    Ref<Image> img_SERVE_UNDER_AUTO, img_SLIDING_AUTO;
    Ref<Image> img_SERVE_AUTO, img_SPIKE_AUTO;
    Ref<Image> img_Dimmed1, img_Dimmed2, img_Dimmed3, img_DimmedMove;

    int walkKeyWay = 0;
};

}  // namespace InGame
