/*
 * Offers both control modes and the guide; either mode is stored on the device's settings and then
 * leads straight into its own tutorial.
 */
#include "lobby/info/controller_popup.h"

#include "app/game_manager.h"
#include "engine/widgets/button.h"
#include "lobby/info/how_to_play_popup.h"

REGISTER_COMPONENT(ControllerPopup);

void ControllerPopup::Fields(FieldVisitor& field) {
    field("btnManual", btnManual);
    field("btnAuto", btnAuto);
    field("btnHowToPlay", btnHowToPlay);
}

namespace {

void StartTutorial(int controlMode, eInGameType tutorial) {
    GameManager& manager = GameManager::Instance();
    // The mode is set before the load is requested, so the tutorial never starts loading under the
    // previous choice.
    manager.localInfo.SetControll(controlMode);
    manager.SceneLoad(eLoadingType::TITLE_TO_INGAME, {tutorial});
}

}  // namespace

void ControllerPopup::Init() {
    btnManual->onClick.Add(this, [] { StartTutorial(LocalInfo::kControllManual, eInGameType::TUTORIAL); });
    btnAuto->onClick.Add(this, [] { StartTutorial(LocalInfo::kControllAuto, eInGameType::TUTORIAL_AUTO); });
    btnHowToPlay->onClick.Add(this, HowToPlayPopup::Open);
}
