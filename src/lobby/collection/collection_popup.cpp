/*
 * Keeps the vectors that the window's two lists are drawn from and rebuilds both on every refresh.
 * The rows come back for their entries by index through Collections and Bonuses, so the vectors
 * must be complete before Fill runs. The sums of the refresh before are kept too, and comparing
 * them with the current ones tells which bonuses to highlight.
 */
#include "lobby/collection/collection_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "engine/core/text_format.h"
#include "engine/widgets/toggle.h"
#include "profile/user_info.h"
#include "ui/list/scroll_area.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(CollectionPopup);

namespace {

// In the order of the list.
enum class Progress { Claimable, Incomplete, Claimed };

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

Progress ProgressOf(const CollectionData* collection) {
    // This test comes first, so a claimed collection stays claimed even if its members no longer
    // meet the grades.
    if (Profile().GetCollection(collection->idx)) return Progress::Claimed;
    const bool isComplete = std::ranges::count(Profile().GetCollectionCheck(collection->idx), false) == 0;
    return isComplete ? Progress::Claimable : Progress::Incomplete;
}

void Fill(ScrollArea& list, size_t count) {
    list.SetScrollItemIndexCount(0, static_cast<int>(count));
    list.SetActive(0, true, true);
}

}  // namespace

void CollectionPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("tabAll", tabAll);
    field("tabClear", tabClear);
    field("tabTeam", tabTeam);
    field("tabWS", tabWS);
    field("tabMB", tabMB);
    field("tabS", tabS);
    field("lblAchievementRate", lblAchievementRate);
    field("lblEmpty", lblEmpty);
    field("imgNoSets", imgNoSets);
    field("scrCollection", scrCollection);
    field("scrStatus", scrStatus);
}

void CollectionPopup::Init() {
    btnClose->onClick.Add(this, &CollectionPopup::Close);
    BindTabs({tabAll, tabClear, tabTeam, tabWS, tabMB, tabS});
    // What was claimed before the window opened is no news.
    collectionStatusDatas = CollectionBonus::Claimed(Profile());
    OnRefresh();
}

void CollectionPopup::OnRefresh() {
    ListCollections();
    // The old sums move to previousStatusDatas as the new ones come in. A refresh without a claim
    // since the last one leaves the two equal, so no sum counts as new.
    previousStatusDatas = std::exchange(collectionStatusDatas, CollectionBonus::Claimed(Profile()));

    const auto claimed = std::ranges::count(collectionDatas, Progress::Claimed, ProgressOf);
    lblAchievementRate->SetText(FormatText("{0}/{1}", claimed, DataManagerQD::GetTable<CollectionData>().Count()));
    Fill(*scrStatus, collectionStatusDatas.size());
    Fill(*scrCollection, collectionDatas.size());
    lblEmpty->SetActive(collectionStatusDatas.empty());
    imgNoSets->SetActive(collectionDatas.empty());
}

void CollectionPopup::ListCollections() {
    collectionDatas.clear();
    for (const CollectionData& collection : DataManagerQD::GetTable<CollectionData>()) {
        if (IsOnTab(collection)) collectionDatas.push_back(&collection);
    }
    // Sorts by the values of the enumerators, so reordering Progress reorders the list. The sort
    // is stable and keeps the table's order within each group, so rows do not trade places without
    // a reason.
    std::ranges::stable_sort(collectionDatas, {}, ProgressOf);
}

bool CollectionPopup::IsOnTab(const CollectionData& collection) const {
    if (tabAll->IsOn()) return true;
    if (tabClear->IsOn()) return Profile().GetCollection(collection.idx);
    // The index is the number of the ePositionType, so the tabs must stand in the enum's order,
    // with Max, the whole team, at the end.
    const Toggle* tabByPosition[] = {tabWS, tabMB, tabS, tabTeam};
    return tabByPosition[ToInt(CollectionBonus::Of(collection).position)]->IsOn();
}

bool CollectionPopup::IsNew(const CollectionBonus& bonus) const {
    // The comparison includes the value: when a sum goes from 5 to 8, the previous list holds no
    // equal entry, and the 8 counts as new.
    return std::ranges::count(previousStatusDatas, bonus) == 0;
}

void CollectionPopup::OnClose() { UIManager::Instance().Refresh(); }
