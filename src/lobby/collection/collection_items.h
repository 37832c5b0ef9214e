// The rows of the collection window's two lists: a collection with its three members, and one summed bonus.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "lobby/collection/collection_bonus.h"
#include "ui/list/scroll_item.h"

class Button;
class FrameItem;
class Label;

// A row that names a bonus and marks whom it is for.
class CollectionRow : public ScrollItem {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void ShowBonus(const CollectionBonus& bonus);

private:
    std::vector<Ref<Object>> positionMarks;  // by `ePositionType`, the team's last
    Ref<Label> lblStatus;
};

class CollectionItem final : public CollectionRow {
public:
    // Whether each member is owned at the grade that the collection asks for.
    using Checks = std::array<bool, 3>;

    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;
    void Setup(int collection, const Checks& checks, bool isClear);

private:
    void Claim() const;

    Ref<Label> lblTitle, lblProgress;
    std::vector<Ref<FrameItem>> frameItems;
    Ref<Button> btnGet;
    Ref<Object> imgProgress, imgClear;
    int idx = -1;
};

class CollectionStatusItem final : public CollectionRow {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;
    // The highlight switches itself off.
    void Setup(const CollectionBonus& bonus, bool isHighlighted);

private:
    Ref<Object> pnlEffect;
    std::optional<CollectionBonus> shown;
};
