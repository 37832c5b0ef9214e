// Lists the collections, sets of three units that earn a lasting bonus, beside the sum of the bonuses claimed.
// The profile applies the bonuses; this window claims and shows them.
#pragma once

#include <vector>

#include "lobby/collection/collection_bonus.h"
#include "ui/windows/tabbed_window.h"

class Button;
class Label;
class ScrollArea;

class CollectionPopup final : public TabbedWindow {
public:
    std::string path() const override { return "OutGame/Popup/CollectionPopup/CollectionPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    // Both in the order shown.
    const std::vector<const CollectionData*>& Collections() const { return collectionDatas; }
    const std::vector<CollectionBonus>& Bonuses() const { return collectionStatusDatas; }
    // Whether the last refresh brought or changed this sum.
    bool IsNew(const CollectionBonus& bonus) const;

private:
    bool IsOnTab(const CollectionData& collection) const;
    void ListCollections();

    Ref<Button> btnClose;
    Ref<Toggle> tabAll, tabClear, tabTeam, tabWS, tabMB, tabS;
    Ref<Label> lblAchievementRate;
    Ref<Object> lblEmpty, imgNoSets;
    Ref<ScrollArea> scrCollection, scrStatus;

    std::vector<const CollectionData*> collectionDatas;
    std::vector<CollectionBonus> collectionStatusDatas;
    std::vector<CollectionBonus> previousStatusDatas;
};
