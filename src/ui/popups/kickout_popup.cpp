/*
 * Stops game time on each refresh; its button closes the window, restores the time and has
 * `GameManager` kick the player out.
 */
#include "ui/popups/kickout_popup.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(KickoutPopup);

void KickoutPopup::Fields(FieldVisitor& field) { field("Btn_Yes", Btn_Yes); }

void KickoutPopup::Init() {
    Btn_Yes->onClick.Add(this, [this] {
        Close();
        // The scale is not tied to this window, so it would stay at 0 after the close.
        Time::SetCustomTimeScale(1);
        GameManager::Instance().KickOutGame();
    });
}

void KickoutPopup::SetPopup() { Time::SetCustomTimeScale(0); }
