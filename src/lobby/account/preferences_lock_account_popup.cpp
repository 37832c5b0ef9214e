/*
 * Shows the account's id beside a button for customer help, and resets the game when closed.
 * OnOpen binds the buttons and then fills in the id through OnRefresh.
 */
#include "lobby/account/preferences_lock_account_popup.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "lobby/account/help_page.h"
#include "online/network_manager.h"

REGISTER_COMPONENT(PreferencesLockAccountPopup);

void PreferencesLockAccountPopup::Fields(FieldVisitor& field) {
    field("lblUUID", lblUUID);
    field("btnGotoCs", btnGotoCs);
    field("btnClose", btnClose);
}

void PreferencesLockAccountPopup::OnOpen() {
    btnGotoCs->onClick.Add(this, OpenHelpPage);
    btnClose->onClick.Add(this, [this] {
        Close();
        GameManager::Instance().ResetGame();
    });
    OnRefresh();
}

void PreferencesLockAccountPopup::OnRefresh() {
    // Read anew at each refresh, so the label follows the manager's current id.
    lblUUID->SetText(GString::Get("EN_UUID") + " : " + NetworkManager::Instance().UUID());
}
