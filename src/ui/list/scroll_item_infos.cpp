/*
 * Turns the scroll position into placed items. `GetItemPosList` finds which entries of
 * `swapItemList` are in view and where they belong, then `Refresh` gives each an item and pools
 * the others. Items pass between `_usingItemList` and `_noUsingItemList`, and the template is
 * cloned only when the pool is empty. `Init` has to come first, since the layout reads the area
 * through `scrollArea`, and `CalcSwapList` has to fill the display order before anything can be
 * placed.
 */
#include "ui/list/scroll_item_infos.h"

#include <numeric>

#include "ui/list/scroll_area.h"

namespace {

auto FindIndex(auto& entries, int index) {
    return std::find_if(entries.begin(), entries.end(), [index](const auto& entry) { return entry.first == index; });
}

// Removes the entry and answers its item; empty when there is none.
Ref<ScrollItem> Take(ScrollItemInfos::ByIndex<Ref<ScrollItem>>& entries, int index) {
    const auto entry = FindIndex(entries, index);
    if (entry == entries.end()) return nullptr;
    // Copied out before the erase, which destroys the pair that holds it.
    const Ref<ScrollItem> item = entry->second;
    entries.erase(entry);
    return item;
}

}  // namespace

void ScrollItemInfos::Fields(FieldVisitor& field) {
    field.Optional("_item", _item);
    field("_itemSize", _itemSize);
    field("_spacing", _spacing);
    field("_offset", _offset);
    field("_addAreaRect", _addAreaRect);
    field("_centerAlign", _centerAlign);
    field("_constraintCount", _constraintCount);
}

void ScrollItemInfos::Init(ScrollArea& area) {
    scrollArea = &area;
    if (!_item) return;
    // `TakeSpareItem` asks each clone for its `ScrollItem`, so the template must carry one.
    _item->GetOrAdd<ScrollItem>();
    // One side at 0 is enough for both to be taken from the template.
    if (_itemSize.x == 0 || _itemSize.y == 0) _itemSize = _item->SizeDelta();
}

int ScrollItemInfos::ConstraintCount() const {
    if (_constraintCount != 0) return _constraintCount;
    // A line of n items has only n - 1 gaps, so one spacing is added to the room: 340 across with
    // items of 100 and gaps of 10 gives 350 / 110 = 3. A result of 0 counts as 1 and is worked out
    // again on the next call.
    const int pitch = static_cast<int>(ItemLength_NoDrag() + SpacingLength_NoDrag());
    if (pitch != 0)
        _constraintCount = static_cast<int>(scrollArea->AreaLength_NoDrag() + SpacingLength_NoDrag()) / pitch;
    return _constraintCount != 0 ? _constraintCount : 1;
}

int ScrollItemInfos::GetCenterIndex() const {
    if (RowPitch() == 0) return 0;
    // With a scroll point of 330, an offset of 50 and a pitch of 110 this is 2.55, so row 3, which
    // starts at 9 with three columns. It goes negative well before the first row; `AddRow` drops
    // such rows.
    const float row = (scrollArea->_scrollPoint - OffsetLength()) / RowPitch();
    return ConstraintCount() * static_cast<int>(std::nearbyint(row));
}

ScrollItemInfos::Positions ScrollItemInfos::GetItemPosList() const {
    Positions positions;
    if (ItemLength() <= 0 || scrollArea->AreaLength() <= 0) return positions;
    const int centreRow = GetCenterIndex() / ConstraintCount();
    // Only an upper bound on the rows to try, as `AddRow` leaves out those not in view. An area of
    // 500 with items of 100 gives 5 rows each way.
    const int reach = static_cast<int>(std::ceil((AddAreaLength() + scrollArea->AreaLength()) / ItemLength()));
    for (int step = 0; step <= reach; ++step) AddRow(positions, centreRow + step);
    for (int step = 1; step <= reach; ++step) AddRow(positions, centreRow - step);
    return positions;
}

void ScrollItemInfos::AddRow(Positions& positions, int row) const {
    // The distance from the middle of the area to the middle of the row. A row counts as in view
    // while any part of it can show: an area of 500 and items of 100 put the edge at 300. The
    // added area extends the far side only.
    const float along = OffsetLength() + static_cast<float>(row) * RowPitch() - scrollArea->_scrollPoint;
    const float edge = scrollArea->AreaLength() / 2 + ItemLength() / 2;
    if (row < 0 || along < -edge || along > AddAreaLength() + edge) return;

    const Vec2 flip{scrollArea->flip_x ? -1 : 1, scrollArea->flip_y ? -1 : 1};
    const int first = row * ConstraintCount();
    // The last row may be short: of 10 entries in three columns, row 3 starts at 9 and gets one.
    // Past the end the count is negative and the loop does not run.
    const int columns = std::min(ConstraintCount(), static_cast<int>(swapItemList.size()) - first);
    for (int column = 0; column < columns; ++column) {
        const float across = ColumnPosition(column);
        const Vec2 position = scrollArea->horizontal ? Vec2{along, across} : Vec2{across, along};
        positions.emplace_back(swapItemList[first + column], position * flip);
    }
}

float ScrollItemInfos::ColumnPosition(int column) const {
    const float room = scrollArea->AreaLength_NoDrag();
    const float pitch = ItemLength_NoDrag() + SpacingLength_NoDrag();
    // What the columns leave free. A room of 340 with three items of 100 and gaps of 10 leaves 20,
    // so centred columns stand at -110, 0 and 110, and uncentred ones start at -120.
    const float spare = room - (pitch * static_cast<float>(ConstraintCount()) - SpacingLength_NoDrag());
    const float first = OffsetLength_NoDrag() + ItemLength_NoDrag() / 2 - room / 2 + (_centerAlign ? spare / 2 : 0);
    return first + static_cast<float>(column) * pitch;
}

// Eases items from their last positions to the new ones, matched by data index, so an entry glides
// when the order changes. Entries that were not placed before go straight to their target, and so
// do moves of 1 or less, which lets the easing come to an end.
ScrollItemInfos::Positions ScrollItemInfos::CombineItemPosList(const Positions& before, Positions after, float rate) {
    if (rate >= 1) return after;
    for (auto& [index, target] : after) {
        const auto last = FindIndex(before, index);
        if (last != before.end() && Distance(last->second, target) > 1) target = Mix(last->second, target, rate);
    }
    return after;
}

void ScrollItemInfos::Refresh(Object& container, bool isRefreshData) {
    if (!scrollArea) return;
    const float rate = std::max(1 - scrollArea->_forceRefresh, 0.0f);
    const Positions positions = CombineItemPosList(_backupItemPosList, GetItemPosList(), rate);
    // The eased positions are kept, not the targets, so the next call goes on from where the items
    // stand.
    _backupItemPosList = positions;
    for (const auto& [index, position] : positions) Refresh_Item(container, index, position, isRefreshData);
    // Pooling comes after placing, so items that leave the view now can be reused from the next
    // call on. It comes before `ForgetPooledData`, so that they are forgotten too.
    PoolAllBut(positions);
    if (isRefreshData) ForgetPooledData();
}

void ScrollItemInfos::Refresh_Item(Object& container, int index, Vec2 position, bool isRefreshData) {
    Ref<ScrollItem> item = ShownItem(index);
    bool needsData = isRefreshData;
    if (!item) {
        // An item pooled under this same index still holds its data and needs only to be moved; a
        // spare one must be filled.
        item = Take(_noUsingItemList, index);
        needsData = needsData || !item;
        if (!item) item = TakeSpareItem(container);
        if (!item) return;
        // Listed before it is filled, so `ShownItem` finds it already during `SetDataItem`.
        _usingItemList.emplace_back(index, item);
        item->Owner().SetActive(true);
    }
    if (needsData) {
        scrollArea->SetDataItem(item, index);
        // Looked up afresh, so no iterator has to stay valid across the call.
        if (const auto shown = FindIndex(_usingItemList, index); shown != _usingItemList.end()) shown->second = item;
    }
    item->Owner().SetLocalPosition(position);
}

Ref<ScrollItem> ScrollItemInfos::TakeSpareItem(Object& container) {
    // The front was pooled longest ago. Taking it leaves the latest ones filled for a scroll back.
    if (!_noUsingItemList.empty()) return Take(_noUsingItemList, _noUsingItemList.front().first);
    return _item ? _item->Clone(&container)->Get<ScrollItem>() : nullptr;
}

void ScrollItemInfos::PoolAllBut(const Positions& positions) {
    // Walks a copy, because `Take` erases from the list itself.
    for (const auto& [index, item] : std::vector(_usingItemList)) {
        if (FindIndex(positions, index) != positions.end()) continue;
        _noUsingItemList.emplace_back(index, Take(_usingItemList, index));
        item->Owner().SetActive(false);
    }
}

// No data index is negative, so each of these is filled again before it is shown.
void ScrollItemInfos::ForgetPooledData() {
    // Each key is different, as `Take` stops at the first match.
    int key = 0;
    for (auto& [index, item] : _noUsingItemList) {
        index = --key;
        item->ClearData();
    }
}

// Keeps a full order of the data indices and derives the visible one from it, so an entry that is
// unhidden returns to its place. A changed `indexCount` is taken up when `isInit` is set or the
// order is empty.
void ScrollItemInfos::CalcSwapList(bool isInit) {
    std::vector<int>& order = swapItemNoHiddenList;
    if (isInit || order.empty()) {
        order.resize(std::max(indexCount, 0));
        std::iota(order.begin(), order.end(), 0);
    }
    // Moves are used up here, so a later call does not repeat them. The target counts after the
    // removal: moving 1 to position 3 in 0 1 2 3 4 gives 0 2 3 1 4. Targets out of range go to the
    // nearest end, and unknown indices are skipped.
    for (const auto& [index, target] : std::exchange(insertItemList, {})) {
        if (std::erase(order, index) == 0) continue;
        order.insert(order.begin() + std::clamp(target, 0, static_cast<int>(order.size())), index);
    }
    swapItemList = order;
    for (const int hidden : hideItemList) std::erase(swapItemList, hidden);
}

// Counts hidden entries too, so the answer can differ from the position in `swapItemList`. It is
// -1 for an index that is not in the order.
int ScrollItemInfos::GetSwapIdx(int itemIdx) const {
    const auto found = std::find(swapItemNoHiddenList.begin(), swapItemNoHiddenList.end(), itemIdx);
    return found == swapItemNoHiddenList.end() ? -1 : static_cast<int>(found - swapItemNoHiddenList.begin());
}

int ScrollItemInfos::GetNearItemIdx(const PointerEvent& event) const {
    for (const auto& [index, item] : _usingItemList) {
        if (RectangleHolds(item->Owner(), event.position)) return index;
    }
    return -1;
}

Ref<ScrollItem> ScrollItemInfos::ShownItem(int index) const {
    const auto shown = FindIndex(_usingItemList, index);
    return shown == _usingItemList.end() ? nullptr : shown->second;
}

float ScrollItemInfos::Along(Vec2 value) const { return scrollArea ? scrollArea->Along(value) : 0; }

// With the components swapped, `Along` picks the other axis.
float ScrollItemInfos::Across(Vec2 value) const { return Along({value.y, value.x}); }
