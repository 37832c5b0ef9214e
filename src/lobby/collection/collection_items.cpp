/*
 * Fills the rows of both lists in the collection window. A row is given only an index, so it finds
 * the window among its parents and reads its entry from the window's own list; it therefore works
 * only inside a CollectionPopup. A claim writes to the profile, saves and asks the interface to
 * refresh, and does not change the row itself.
 */
#include "lobby/collection/collection_items.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/collection/collection_popup.h"
#include "lobby/units/frame_item.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(CollectionItem);
REGISTER_COMPONENT(CollectionStatusItem);

void CollectionRow::Fields(FieldVisitor& field) {
    field("positionMarks", positionMarks);
    field("lblStatus", lblStatus);
}

void CollectionRow::ShowBonus(const CollectionBonus& bonus) {
    // Setting every mark, not just the matching one, also clears what the row's previous entry
    // left lit.
    for (int i = 0; i < std::ssize(positionMarks); ++i) positionMarks[i]->SetActive(i == ToInt(bonus.position));
    lblStatus->SetText(bonus.Text());
}

void CollectionItem::Fields(FieldVisitor& field) {
    CollectionRow::Fields(field);
    field("lblTitle", lblTitle);
    field("lblProgress", lblProgress);
    field("frameItems", frameItems);
    field("btnGet", btnGet);
    field("imgProgress", imgProgress);
    field("imgClear", imgClear);
}

void CollectionItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const auto& listed = Owner().GetInParents<CollectionPopup>()->Collections();
    // An index past the end leaves the row as it was.
    if (index >= std::ssize(listed)) return;
    UserInfo& profile = GameManager::Instance().userInfo();
    const int collection = listed[index]->idx;
    Setup(collection, profile.GetCollectionCheck(collection), profile.GetCollection(collection));
}

void CollectionItem::Setup(int collection, const Checks& checks, bool isClear) {
    idx = collection;
    const CollectionData& row = DataManagerQD::GetTable<CollectionData>().At(idx);
    Owner().SetName(row.Name);
    lblTitle->SetText(GString::Get(row.Name));
    frameItems.at(0)->SetData(row.UnitIdx1, row.UnitGrade1, checks[0]);
    frameItems.at(1)->SetData(row.UnitIdx2, row.UnitGrade2, checks[1]);
    frameItems.at(2)->SetData(row.UnitIdx3, row.UnitGrade3, checks[2]);
    ShowBonus(CollectionBonus::Of(row));

    const auto met = std::ranges::count(checks, true);
    const bool isComplete = met == std::ssize(checks);
    // Setup runs again when the row is given another collection, so the handler is set rather than
    // added, and it reads idx at the time of the tap.
    btnGet->onClick.Set(this, [this] { Claim(); });
    // Exactly one of the button, the progress and the clear mark shows. A claimed collection gets
    // the clear mark whatever its checks say; otherwise 3 members met give the button, and 2 give
    // the progress with "2 / 3".
    btnGet->Owner().SetActive(isComplete && !isClear);
    imgProgress->SetActive(!isComplete && !isClear);
    lblProgress->SetText(FormatText("{0} / {1}", met, checks.size()));
    imgClear->SetActive(isClear);
}

void CollectionItem::Claim() const {
    // The flag goes in first, because the save and the refresh must both see it.
    GameManager::Instance().userInfo().SetCollection(idx, true);
    SoundManager::Instance().PlaySFX("collection_complate");
    GameManager::Instance().Save();
    UIManager::Instance().Refresh();
}

void CollectionStatusItem::Fields(FieldVisitor& field) {
    CollectionRow::Fields(field);
    field("pnlEffect", pnlEffect);
}

void CollectionStatusItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const CollectionPopup& window = *Owner().GetInParents<CollectionPopup>();
    const CollectionBonus& bonus = window.Bonuses().at(index);
    Setup(bonus, window.IsNew(bonus));
}

void CollectionStatusItem::Setup(const CollectionBonus& bonus, bool isHighlighted) {
    // A refresh that brings the same sum stops here, so its effect is not started again. A sum
    // that grew from 5 to 8 differs in value and is drawn anew.
    if (shown == bonus) return;
    shown = bonus;
    ShowBonus(bonus);
    if (isHighlighted) pnlEffect->SetActive(true);
}
