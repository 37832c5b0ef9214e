/*
 * Draws a team snapshot as a board row or as an opponent's card, both through `SnapshotLine`, and
 * opens a window on it when pressed. A row looks its snapshot up in the cached board by index,
 * while a card is handed one and skips the drawing if it shows it already. Each keeps its own copy
 * for the button to read when it is pressed.
 */
#include "ladder/pvp/board/pvp_items.h"

#include "app/game_manager.h"
#include "engine/widgets/button.h"
#include "ladder/flag_sprite.h"
#include "ladder/pvp/challenge/pvp_info_popup.h"
#include "ladder/pvp/challenge/pvp_match_popup.h"
#include "ladder/pvp/ladder.h"
#include "ladder/rank_label.h"
#include "lobby/units/frame_item.h"
#include "online/leader_board_info.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpItem);
REGISTER_COMPONENT(PvpChooseItem);

void SnapshotLine::Fields(FieldVisitor& field) {
    field("lblRank", lblRank);
    field("imgNation", imgNation);
    field("lblName", lblName);
    field("frameItemList", frameItemList);
    field("lblPower", lblPower);
}

void SnapshotLine::Show(const PvpInfo& snapshot) {
    lblRank->SetRank(snapshot.rank);
    imgNation->SetSprite(FlagSprite(snapshot.nation));
    lblName->SetText(snapshot.name);
    // The number of frames decides how many members are read; a snapshot with fewer makes `at`
    // throw.
    for (size_t i = 0; i < frameItemList.size(); ++i) {
        UserUnitInfo unit;
        unit.Mapped(snapshot.unitInfos.at(i));
        frameItemList[i]->SetData(unit, true);
    }
    // Sums from team 0 over as many teams as the current ladder has.
    lblPower->SetText(std::to_string(Ladder::Power(snapshot, 0, Ladder::TeamCount())));
}

void PvpItem::Fields(FieldVisitor& field) {
    line.Fields(field);
    field("btnOpen", btnOpen);
}

void PvpItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const std::vector<LeaderBoardEntry>& entries = Ladder::Board().userInfoList;
    // An index past the cached entries leaves the row as it was.
    if (index < std::ssize(entries)) SetPvpinfo(entries.at(index)->GetPvpInfo(Ladder::TeamCount()));
}

void PvpItem::SetPvpinfo(PvpInfo snapshot) {
    pvpInfo = std::move(snapshot);
    line.Show(pvpInfo);
    // `Set` rather than `Add`, because this runs each time the row is filled and handlers would
    // pile up.
    btnOpen->onClick.Set(this, [this] { UIManager::Instance().Open<PvpInfoPopup>()->SetPvpInfo(pvpInfo); });
}

void PvpChooseItem::Fields(FieldVisitor& field) {
    line.Fields(field);
    field("btnChoose", btnChoose);
    field("Disable", Disable);
}

void PvpChooseItem::OnCreate() {
    // Added once, and reads the members at the press, so it follows later snapshots. The card
    // needs a snapshot before it can be pressed.
    btnChoose->onClick.Add(this, [this] { UIManager::Instance().Open<PvpMatchPopup>()->SetPvpInfo(index, *pvpInfo); });
}

bool PvpChooseItem::Shows(const PvpInfo& snapshot) const {
    // A card without a snapshot matches nothing, so its first fill is drawn.
    return pvpInfo && pvpInfo->name == snapshot.name && pvpInfo->rank == snapshot.rank &&
           pvpInfo->nation == snapshot.nation && pvpInfo->power == snapshot.power;
}

void PvpChooseItem::SetPvpinfo(int position, PvpInfo snapshot) {
    if (Shows(snapshot)) return;
    index = position;
    pvpInfo = std::move(snapshot);
    line.Show(*pvpInfo);
}

void PvpChooseItem::Refresh() {
    // With a single team the cover is left as it is.
    if (Ladder::HasThreeTeams()) Disable->SetActive(!GameManager::Instance().userInfo().GetPvpInfo());
}
