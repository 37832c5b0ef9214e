// One group of a recycling list: a grid of items from one template, its display order, and the items that it has
// made. Lengths run along the scroll axis; those ending in `_NoDrag` run across it.
#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/control.h"
#include "ui/list/scroll_item.h"

class ScrollArea;

class ScrollItemInfos {
public:
    // A handful of values by data index, in the order in which they were added.
    template <class T>
    using ByIndex = std::vector<std::pair<int, T>>;
    using Positions = ByIndex<Vec2>;

    void Fields(FieldVisitor& field);
    void Init(ScrollArea& area);

    int ConstraintCount() const;
    float ItemLength() const { return Along(_itemSize); }
    float ItemLength_NoDrag() const { return Across(_itemSize); }
    float SpacingLength() const { return Along(_spacing); }
    float SpacingLength_NoDrag() const { return Across(_spacing); }
    float OffsetLength() const { return Along(_offset); }
    float OffsetLength_NoDrag() const { return Across(_offset); }
    float AddAreaLength() const { return Along(_addAreaRect); }
    float AddAreaLength_NoDrag() const { return Across(_addAreaRect); }
    // From one row to the next.
    float RowPitch() const { return ItemLength() + SpacingLength(); }

    // The display position that starts the row nearest to the middle of the area.
    int GetCenterIndex() const;
    // Where the items in view belong, from the middle row outwards.
    Positions GetItemPosList() const;
    static Positions CombineItemPosList(const Positions& before, Positions after, float rate);

    void Refresh(Object& container, bool isRefreshData);
    void Refresh_Item(Object& container, int index, Vec2 position, bool isRefreshData);

    void CalcSwapList(bool isInit);
    int GetSwapIdx(int itemIdx) const;
    int GetNearItemIdx(const PointerEvent& event) const;
    // Empty when that data index is out of view.
    Ref<ScrollItem> ShownItem(int index) const;

    Ref<Object> _item;
    Vec2 _itemSize{};
    Vec2 _spacing{};
    Vec2 _offset{};
    Vec2 _addAreaRect{};
    bool _centerAlign = false;
    mutable int _constraintCount = 0;  // At 0 it is worked out from the area, once.

    int indexCount = 0;
    std::vector<int> hideItemList;
    std::vector<std::pair<int, int>> insertItemList;  // data index, target position
    std::vector<int> swapItemList;
    std::vector<int> swapItemNoHiddenList;  // Despite its name, this is the one with the hidden items.

private:
    float Along(Vec2 value) const;
    float Across(Vec2 value) const;
    float ColumnPosition(int column) const;
    void AddRow(Positions& positions, int row) const;
    Ref<ScrollItem> TakeSpareItem(Object& container);
    void PoolAllBut(const Positions& positions);
    void ForgetPooledData();

    ScrollArea* scrollArea = nullptr;
    Positions _backupItemPosList;
    ByIndex<Ref<ScrollItem>> _usingItemList;
    ByIndex<Ref<ScrollItem>> _noUsingItemList;
};
