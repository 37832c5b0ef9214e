/*
 * Sets the texts and actions of the question whether to quit, and keeps the promotional part
 * hidden each time the window is enabled. The buttons are optional in the layout, the labels are
 * not. The lookup of the promotional objects happens once and its results are kept for later
 * enables.
 */
#include "lobby/main/exit_popup.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "services/promotion/more_manager.h"
#include "services/promotion/promo_popup_layout.h"

REGISTER_COMPONENT(ExitPopup);

void ExitPopup::Fields(FieldVisitor& field) {
    field("lblTitle", lblTitle);
    field("lblDesc", lblDesc);
    field("lblYes", lblYes);
    field("lblNo", lblNo);
    field("lblMore", lblMore);
    field.Optional("btnYes", btnYes);
    field.Optional("btnNo", btnNo);
    field.Optional("btnMore", btnMore);
}

void ExitPopup::Init() {
    if (btnYes) btnYes->onClick.Add(this, [] { GameManager::Instance().KickOutGame(); });
    if (btnNo) btnNo->onClick.Add(this, &ExitPopup::Close);
    if (btnMore) btnMore->onClick.Add(this, &ExitPopup::ShowMoreGames);

    lblTitle->SetText(GString::Get("UI_MessagePopup_Notify"));
    lblDesc->SetText(GString::Get("UI_MessagePopup_Exit"));
    lblYes->SetText(GString::Get("UI_MessagePopup_YES"));
    lblNo->SetText(GString::Get("UI_MessagePopup_NO"));
    lblMore->SetText(GString::Get("UI_MessagePopup_Moregame"));
}

// This window never shows the promotional panel.
void ExitPopup::OnEnable() {
    // The exchange returns the old flag and sets it, so only the first enable searches. A missing
    // object is not searched for again.
    if (!std::exchange(_promoResolved, true)) {
        _promoRoot = Owner().Find("SafeArea/Panel/PromoRoot");
        if (_promoRoot) _promoBoard = _promoRoot->Find("PromoBoard");
        _promoLayout = Get<PromoPopupLayout>();
    }
    if (_promoRoot) _promoRoot->SetActive(false);
    if (_promoLayout) _promoLayout->Layout(false);
}

void ExitPopup::ShowMoreGames() {
    // This window closes before the other games are shown, so the two do not overlap.
    Close();
    MoreManager::Instance().ShowMoreGamesFromLobby();
}
