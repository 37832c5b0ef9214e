/*
 * Passes the snapshot to the embedded panel, whose close button closes this window; OnClose then
 * asks the UI manager for a refresh.
 */
#include "ladder/pvp/challenge/pvp_info_popup.h"

#include "ladder/pvp/challenge/pvp_info_panel.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpInfoPopup);

void PvpInfoPopup::Fields(FieldVisitor& field) { field("pvpInfoPanel", pvpInfoPanel); }

void PvpInfoPopup::OnClose() { UIManager::Instance().Refresh(); }

void PvpInfoPopup::SetPvpInfo(const PvpInfo& snapshot) {
    pvpInfoPanel->SetPvpInfo(snapshot, [this] { Close(); });
}
