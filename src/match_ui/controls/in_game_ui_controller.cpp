/*
 * Turns presses on the match HUD into requests for the user's player. Steer sets either the game's
 * player or its PlayerAuto, and the button handlers look these up at the moment of the press, so
 * they need no rewiring when control changes hands. For a manual player they queue actions with
 * AddStackAction, for an automatic one they raise flags on Human_AutoController, and with neither
 * they do nothing. Auto has to run before Setup_Move, which wires the slider only if a manual
 * player exists.
 */
#include "match_ui/controls/in_game_ui_controller.h"

#include "app/game_manager.h"
#include "engine/render/alpha_group.h"
#include "engine/tween/tween.h"
#include "engine/widgets/input.h"
#include "match/game_template.h"
#include "match/player/developer_keys.h"
#include "match/player/human.h"
#include "match_ui/controls/human_auto_controller.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_Controller);

using enum eHumanAction;

namespace {

// No court line lies farther out, so the player walks until the slider is let go.
constexpr float kFarAway = 40;
constexpr float kLockedSliderAlpha = 0.3f;
constexpr float kSliderFadeSeconds = 0.25f;

GameTemplate* Mode() { return GameManager::Instance().game(); }

// Sets one of the two references to the left team's first player and clears the other. It needs a
// running game and a left team that is not empty.
void Steer(bool isAutomatic) {
    GameTemplate& mode = *Mode();
    const Ref<Human> own = mode.leftTeam.at(0);
    mode.player = isAutomatic ? Ref<Human>() : own;
    mode.PlayerAuto = isAutomatic ? own : Ref<Human>();
}

// Null unless there is an automatic player to read them.
Human_AutoController* AutoFlags() {
    const GameTemplate* mode = Mode();
    return mode && mode->PlayerAuto ? mode->playerAutoController.Get() : nullptr;
}

// Limits manual buttons 1 and 2 to the time when the automatic player has isHandBall(). A result
// from AutoFlags already proves that Mode() and PlayerAuto exist.
Human_AutoController* ServeFlags() {
    Human_AutoController* flags = AutoFlags();
    return flags && Mode()->PlayerAuto->isHandBall() ? flags : nullptr;
}

// Takes only the direction from the slider: any value above rest queues MOVE with 40, any value
// below it MOVE with -40. At rest nothing is queued, not even a stop; that comes from StopWalking
// when the slider is let go.
void Walk(float sliderValue) {
    Human* human = InGameUI_Controller::player();
    if (!human || sliderValue == Slider_Move::kRest) return;
    human->AddStackAction(MOVE, {sliderValue > Slider_Move::kRest ? kFarAway : -kFarAway});
}

void StopWalking() {
    if (Human* human = InGameUI_Controller::player()) human->AddStackAction(MOVE_STOP);
}

// The button carries a serve and a sliding icon in turn, so a press raises the flags for both.
void PressAutoButton1() {
    Human_AutoController* flags = AutoFlags();
    if (!flags) return;
    flags->OnSliding();
    flags->OnUnderServe();
}

void PressAutoButton2() {
    Human_AutoController* flags = AutoFlags();
    if (!flags) return;
    flags->OnFloating();
    flags->OnSpike();
}

}  // namespace

void InGameUI_Controller::Fields(FieldVisitor& field) {
    field("Obj_UnAuto", Obj_UnAuto);
    field("Slider_Move", Slider_Move);
    field("btn_Action_UnAuto_1", btn_Action_UnAuto_1);
    field("btn_Action_UnAuto_2", btn_Action_UnAuto_2);
    field("btn_Action_UnAuto_3", btn_Action_UnAuto_3);
    field("Obj_Auto", Obj_Auto);
    field("btn_Action_Auto_1", btn_Action_Auto_1);
    field("btn_Action_Auto_2", btn_Action_Auto_2);
    field("img_SERVE_UNDER", img_SERVE_UNDER);
    field("img_SERVE", img_SERVE);
    field("img_SLIDING", img_SLIDING);
    field("img_RECEIVE", img_RECEIVE);
    field("img_JUMP", img_JUMP);
    field("img_JUMP_TOSS", img_JUMP_TOSS);
    field("img_JUMP_PAINT_ATK", img_JUMP_PAINT_ATK);
    field("img_JUMP_SPIKE_ATK", img_JUMP_SPIKE_ATK);
    field("img_BLOCKING", img_BLOCKING);
    field("img_SERVE_UNDER_AUTO", img_SERVE_UNDER_AUTO);
    field("img_SERVE_AUTO", img_SERVE_AUTO);
    field("img_SLIDING_AUTO", img_SLIDING_AUTO);
    field("img_SPIKE_AUTO", img_SPIKE_AUTO);
    field("img_Dimmed1", img_Dimmed1);
    field("img_Dimmed2", img_Dimmed2);
    field("img_Dimmed3", img_Dimmed3);
    field("img_DimmedMove", img_DimmedMove);
    field("emphasize_under_serve", emphasize_under_serve);
    field("emphasize_spike_serve", emphasize_spike_serve);
    field("emphasize_receive", emphasize_receive);
    field("emphasize_spike", emphasize_spike);
    field("emphasize_toss", emphasize_toss);
    field("emphasize_move", emphasize_move);
    field("emphasize_blocking", emphasize_blocking);
    field("emphasize_sliding", emphasize_sliding);
    field("buttonSet", buttonSet);
}

// Reads the stored control mode, not who steers now: Simple(true) does not change this answer.
bool InGameUI_Controller::IsAuto() { return GameManager::Instance().localInfo.controll() == LocalInfo::kControllAuto; }

Human* InGameUI_Controller::player() { return Mode() ? Mode()->player.Get() : nullptr; }

void InGameUI_Controller::Setup() {
    Auto(IsAuto());
    Setup_Move();
    Setup_Buttons();
}

void InGameUI_Controller::SetupManual() {
    // Cleared first, since Auto would otherwise take the AI branch and leave no player to control
    // by hand.
    GameManager::Instance().isAIMode = false;
    Auto(false);
    Setup_Move();
    Setup_Buttons();
}

void InGameUI_Controller::Auto(bool isAuto) {
    Obj_Auto->SetActive(isAuto);
    Obj_UnAuto->SetActive(!isAuto);
    // The exchange uses the request up, so it applies to one call of Auto.
    if (std::exchange(GameManager::Instance().isAIMode, false)) return HandOverToAi();
    Steer(isAuto);
}

// With both references null, player() and AutoFlags() return null and the handlers find nobody to
// address. The controls are not deactivated but made invisible at alpha 0, and slider and buttons
// are locked.
void InGameUI_Controller::HandOverToAi() {
    Mode()->player = nullptr;
    Mode()->PlayerAuto = nullptr;
    Owner().GetOrAdd<AlphaGroup>()->alpha = 0;
    Slider_Move->SetInteractable(false);
    for (const Ref<Btn_Action>& button : Owner().GetAllInChildren<Btn_Action>(Search::All))
        button->SetIsInteract(false);
}

// Unlike Auto, it leaves Obj_UnAuto and Obj_Auto alone, so the manual buttons stay as they are and
// reach the automatic player through ServeFlags and AutoFlags. The slider is locked meanwhile, as
// Walk needs a manual player.
void InGameUI_Controller::Simple(bool isOn) {
    if (GameManager::Instance().isAIMode) return;
    Steer(isOn);
    EnableSlider(!isOn);
    isSimple = isOn;
}

void InGameUI_Controller::TutorialServeMode(bool isOn) {
    if (GameManager::Instance().PlayInGameType != eInGameType::TUTORIAL) return;
    EnableSlider(!isOn);
    isTutorialServeMode = isOn;
}

void InGameUI_Controller::EnableSlider(bool isEnabled) {
    Slider_Move->SetInteractable(isEnabled);
    Tween::Fade(*Slider_Move->Get<AlphaGroup>(), isEnabled ? 1 : kLockedSliderAlpha, kSliderFadeSeconds);
}

void InGameUI_Controller::Setup_Move() {
    if (!player()) return;
    Slider_Move->onSliderDown.Add(this, [this] { Walk(Slider_Move->Value()); });
    Slider_Move->onSliderMove.Add(this, Walk);
    Slider_Move->onSliderUp.Add(this, StopWalking);
}

void InGameUI_Controller::Setup_Buttons() {
    btn_Action_UnAuto_1->onActionDown.Add(this, &InGameUI_Controller::PressButton1);
    btn_Action_UnAuto_2->onActionDown.Add(this, &InGameUI_Controller::PressButton2);
    btn_Action_UnAuto_2->onActionUp.Add(this, &InGameUI_Controller::ReleaseButton2);
    btn_Action_UnAuto_3->onActionDown.Add(this, &InGameUI_Controller::PressButton3);
    btn_Action_Auto_1->onActionDown.Add(this, PressAutoButton1);
    btn_Action_Auto_2->onActionDown.Add(this, PressAutoButton2);
}

// The keys walk the manual player themselves; the knob only shows it, as it would under a finger.
void InGameUI_Controller::OnFrame() {
    const std::vector<int> turns = WalkKeyTurns(Service<Input>());
    // If several turns arrive in one frame the last one counts, and it is kept until the next
    // turn.
    if (!turns.empty()) walkKeyWay = turns.back();
    if (player()) Slider_Move->Lean(walkKeyWay);
}

void InGameUI_Controller::PressButton1() {
    if (Human* human = player()) {
        const eHumanAction onFloor = human->isServeHuman() ? SERVE_UNDER : SLIDING;
        human->AddStackAction(human->isJumping() ? JUMP_PAINT_ATK : onFloor);
    } else if (Human_AutoController* flags = ServeFlags()) {
        flags->OnUnderServe();
    }
}

// The order of the checks decides: a jumping player tosses even in a blocking position, and one
// who stands in that position charges a block even when isServeHuman() holds.
void InGameUI_Controller::PressButton2() {
    Human* human = player();
    if (!human) {
        if (Human_AutoController* flags = ServeFlags()) flags->OnFloating();
    } else if (human->isJumping()) {
        human->AddStackAction(JUMP_TOSS);
    } else if (human->isBlockingPosition()) {
        human->AddStackAction(BLOCKING_CHARGE);
    } else if (!human->isServeHuman()) {
        human->AddStackAction(RECEIVE);
    } else if (isTutorialServeMode) {
        onTutorialServe.Raise(*human);
    } else {
        human->AddStackAction(SERVE_CHARGE);
    }
}

// Goes by the player's state now, not by what the press started. RECEIVE_STOP is therefore queued
// in each case, which also covers a receive begun before the player came into a blocking position.
// A tutorial serve gets no SERVE here, as its press queued no SERVE_CHARGE.
void InGameUI_Controller::ReleaseButton2() {
    Human* human = player();
    if (!human) return;
    if (human->isBlockingPosition()) {
        human->AddStackAction(BLOCKING);
    } else if (human->isServeHuman() && !isTutorialServeMode) {
        human->AddStackAction(SERVE);
    }
    human->AddStackAction(RECEIVE_STOP);
}

void InGameUI_Controller::PressButton3() {
    if (Human* human = player()) {
        human->AddStackAction(human->isJumping() ? JUMP_SPIKE_ATK : JUMP);
    } else if (Human_AutoController* flags = AutoFlags()) {
        flags->OnSpike();
    }
}

}  // namespace InGame
