/*
 * Refreshes the look of the buttons on each step from the state of the user's player. Update_Auto
 * switches the automatic pair between serve and rally icons; Update_UnAuto clears the dimmers and
 * lets buttonSet choose which manual buttons and icons to show. The icon choices have to follow
 * the branches of PressButton1 to PressButton3, or an icon would promise another action than the
 * press starts.
 */
#include "app/game_manager.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match_ui/controls/human_auto_controller.h"
#include "match_ui/controls/in_game_ui_controller.h"

namespace InGame {

using enum eHumanAction;

namespace {

// A player who does one of these is still free to start something else.
constexpr ActionSet kLooseActions{MOVE, RECEIVE_END, SERVE_UNDER};

void Show(const Component& widget, bool isShown) { widget.Owner().SetActive(isShown); }

// The manual buttons also serve the automatic player, under the serve assist.
const Human* UsersPlayer(const GameTemplate& mode) {
    if (mode.player) return mode.player;
    return mode.playerAutoController ? mode.PlayerAuto.Get() : nullptr;
}

// Compares addresses, so it holds for one player at most, and only while Serving() returns a
// state.
bool IsJumpServer(const Human& human) {
    const ServeState* serving = GameManager::Instance().game()->Serving();
    return serving && serving->serveJumpHuman == &human;
}

}  // namespace

void InGameUI_Controller::OnStep() {
    if (!GameManager::Instance().game()) return;
    Update_Auto();
    Update_UnAuto();
}

void InGameUI_Controller::Update_Auto() {
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    if (!match || !match->PlayerAuto) return;
    const bool isServing = match->PlayerAuto->isServeHuman() && match->PlayerAuto->isHandBall();
    Show(*img_SERVE_UNDER_AUTO, isServing);
    Show(*img_SERVE_AUTO, isServing);
    Show(*img_SLIDING_AUTO, !isServing);
    Show(*img_SPIKE_AUTO, !isServing);
}

void InGameUI_Controller::Update_UnAuto() {
    const Human* human = UsersPlayer(*GameManager::Instance().game());
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    // During the opening and the score check the buttons keep their last look.
    if (!human || (match && (match->isOpening() || match->isScoreCheck()))) return;

    // Rally sets all three dimmers again by itself. The reset matters for the other sets, which
    // would otherwise keep a dimmer from before buttonSet changed.
    for (const Image* dimmer : {img_Dimmed1.Get(), img_Dimmed2.Get(), img_Dimmed3.Get()}) Show(*dimmer, false);
    switch (buttonSet) {
        case eButtonSet::Rally:
            if (!DimBusyButtons(*human)) ShowRallyButtons(*human);
            break;
        case eButtonSet::SpikeOnly: ShowSpikeButton(*human); break;
        case eButtonSet::BlockOnly: ShowBlockButton(*human); break;
        case eButtonSet::Unchanged: break;
    }
}

// Only the button whose action is playing stays bright.
bool InGameUI_Controller::DimBusyButtons(const Human& human) {
    // Sliding dims buttons 2 and 3; receiving or charging a block dims 1 and 3. A result of true
    // makes the caller leave the icons as they were.
    const bool isSliding = human.IsPlaying(SLIDING);
    const bool isHolding = human.IsPlaying(RECEIVE) || human.IsPlaying(BLOCKING_CHARGE);
    Show(*img_Dimmed1, isHolding);
    Show(*img_Dimmed2, isSliding);
    Show(*img_Dimmed3, isSliding || isHolding);
    return isSliding || isHolding;
}

void InGameUI_Controller::ShowRallyButtons(const Human& human) {
    // Each button has a group of icons, of which at most one is shown. A null argument matches
    // none and so blanks the whole group.
    const auto showIcons = [this](const Image* first, const Image* second, const Image* third) {
        for (const Ref<Image>& icon : {img_SERVE_UNDER, img_SLIDING, img_JUMP_PAINT_ATK}) Show(*icon, icon == first);
        for (const Ref<Image>& icon : {img_SERVE, img_RECEIVE, img_BLOCKING, img_JUMP_TOSS})
            Show(*icon, icon == second);
        for (const Ref<Image>& icon : {img_JUMP, img_JUMP_SPIKE_ATK}) Show(*icon, icon == third);
    };
    if (human.isServeHuman() && human.isHandBall()) {
        ShowButtons(true, true, false);
        return showIcons(img_SERVE_UNDER, img_SERVE, nullptr);
    }
    if (human.isServeHuman()) ShowButtons(false, false, true);
    // A jump server for whom isServeHuman() is false gets the spike icon too, but the visibility
    // of the buttons is left as it was.
    if (human.isServeHuman() || IsJumpServer(human)) return showIcons(nullptr, nullptr, img_JUMP_SPIKE_ATK);

    ShowButtons(true, true, true);
    // Checked before isFree, so the air actions are offered whatever else is playing.
    if (human.isJumping()) return showIcons(img_JUMP_PAINT_ATK, img_JUMP_TOSS, img_JUMP_SPIKE_ATK);

    // One loose action is enough: MOVE together with another action still counts as free.
    const bool isFree = human.playingActionDic.Empty() || human.playingActionDic.ContainsAny(kLooseActions);
    if (!isFree) return showIcons(nullptr, nullptr, nullptr);
    showIcons(img_SLIDING, human.isBlockingPosition() ? img_BLOCKING : img_RECEIVE, img_JUMP);
}

// Only the icon of button 3 is chosen here; the button itself keeps the visibility it had.
void InGameUI_Controller::ShowSpikeButton(const Human& human) {
    Show(*btn_Action_UnAuto_1, false);
    Show(*btn_Action_UnAuto_2, false);
    Show(*img_JUMP, !human.isJumping());
    Show(*img_JUMP_SPIKE_ATK, human.isJumping());
}

void InGameUI_Controller::ShowBlockButton(const Human& human) {
    Show(*btn_Action_UnAuto_1, false);
    Show(*btn_Action_UnAuto_3, false);
    Show(*img_RECEIVE, !human.isBlockingPosition());
    Show(*img_BLOCKING, human.isBlockingPosition());
}

void InGameUI_Controller::ShowButtons(bool first, bool second, bool third) {
    Show(*btn_Action_UnAuto_1, first);
    Show(*btn_Action_UnAuto_2, second);
    Show(*btn_Action_UnAuto_3, third);
}

}  // namespace InGame
