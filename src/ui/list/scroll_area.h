// A list of any length that holds items only for the rows in view and reuses those that leave it.
// It scrolls by drag, flick, wheel and scrollbar. Its window sets the count and then activates it:
//
//     list->SetScrollItemIndexCount(0, rowCount);
//     list->SetActive(0, true, true);
//
// Items are placed around the object's pivot, which must be its centre.
#pragma once

#include <vector>

#include "engine/widgets/scrollbar.h"
#include "ui/list/scroll_item_infos.h"

class ScrollArea : public Control {
public:
    using ScrollItemInfos = ::ScrollItemInfos;

    void Fields(FieldVisitor& field) override;

    // Restores the natural order; hidden indices stay hidden.
    void SetScrollItemIndexCount(int index, int count);
    // Activating puts the row of `startIndex` first in view. Deactivating leaves the items where they are.
    void SetActive(int startIndex, bool isActive, bool isRefresh);
    // With `isRefreshData` every item is filled again.
    void Refresh(bool isRefreshData);

    // 1 when the end of the list is in view.
    float GetScrollValue() const;
    // The share of the content that is in view; 1 or more when it fits.
    float GetScrollSize() const;

    // Changes of order, after which the items glide to their new places.
    void HideItem(int itemInfosIdx, int itemIdx);
    void ShowItem(int itemInfosIdx, int itemIdx);
    void ShowAllItem(int itemInfosIdx);
    void InsertItem(int itemInfosIdx, int itemIdx, int targetIdx);
    void SwapItemClear(int itemInfosIdx);

    // These two count hidden items in.
    int GetSwapIdx(int itemInfosIdx, int itemIdx) const;
    const std::vector<int>& GetSwapNoHiddenList(int itemInfosIdx) const;
    // The data index under the pointer, or -1.
    int GetNearItemIdx(int itemInfosIdx, const PointerEvent& event) const;

    float AreaLength() const { return Along(Owner().Size()); }
    float AreaLength_NoDrag() const { return Along({Owner().Size().y, Owner().Size().x}); }
    // The scroll points at the two ends. The high one is the lower when the content is shorter than the area.
    float lowTargetPoint() const;
    float highTargetPoint() const;
    float ScrollPoint() const { return _scrollPoint; }

    // A subclass may pass options or put another item in the variable.
    virtual void SetDataItem(Ref<ScrollItem>& item, int index) { item->SetData(index, {}); }

    bool TakesPresses() const override { return false; }
    Drags TakesDrags() const override { return Drags::PastThreshold; }
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    std::vector<ScrollItemInfos> itemInfos;  // The first sets the scroll range.
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;
    bool vertical = false;
    bool flip_x = false;
    bool flip_y = false;
    bool isClamped = false;

protected:
    void OnStart() override;

private:
    friend ScrollItemInfos;

    void OnFrame() override;
    float Along(Vec2 value) const { return vertical ? value.y : horizontal ? value.x : 0; }
    bool IsFlipped() const { return horizontal ? flip_x : flip_y; }
    float InRange(float point) const;
    float Overshoot() const;

    void MoveToIndex(int index);
    void Reorder(int itemInfosIdx, bool isInit);
    void LayOut(bool isRefreshData);
    void OnScrollbarMoved(float value);

    // One frame's motion. Each answers whether the list moved.
    bool FollowWheel();
    bool Coast();
    bool Settle();
    void FollowPointer();

    bool _isActive = false;
    bool _isClick = false;
    float _forceRefresh = 0;  // Seconds of gliding left.
    int _moveIndex = -1;      // A start index that waits for the area to get a size.
    float _scrollPoint = 0;   // The content coordinate in the middle of the area.
    float _deltaPoint = 0;    // Units a frame.
    float wheelLeft = 0;
    Vec2 laidOutSize{};
};
