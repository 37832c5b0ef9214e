/*
 * Turns pointer, wheel and scrollbar input into one scroll point and lays out the item groups from
 * it. OnFrame first serves a start index that waited for a size, then lets a press hold the list,
 * and otherwise runs the first motion that has work left: wheel, coasting or springing back. It
 * lays out only if the list moved, a glide is running or the area changed size. Dragging and the
 * scrollbar lay out by themselves.
 */
#include "ui/list/scroll_area.h"

#include "app/time.h"
#include "engine/widgets/input.h"
#include "engine/widgets/scroll_view.h"

REGISTER_COMPONENT(ScrollArea);

namespace {

constexpr float kGlideSeconds = 0.5f;

// Speeds are units a frame.
constexpr float kFastSpeed = 100;
constexpr float kFastDecay = 0.95f;
constexpr float kStopSpeed = 10;
constexpr float kBrakingPerSecond = 100;

// The shares of the remaining way that one frame covers.
constexpr float kSpringShare = 0.5f;
constexpr float kWheelShare = 0.3f;

// Slows in two stages: 200 becomes 190 in one frame, while 50 loses 2 in a frame of 0.02 seconds.
// At 10 or less the list stops.
float Slowed(float speed) {
    if (std::abs(speed) > kFastSpeed) return speed * kFastDecay;
    if (std::abs(speed) <= kStopSpeed) return 0;
    return std::copysign(std::max(std::abs(speed) - kBrakingPerSecond * Time::deltaTime(), 0.0f), speed);
}

// Covers the last of the way at once: far down a long list, ever smaller steps would be lost to rounding.
float StepOf(float way, float share) { return std::abs(way) < 0.25f ? way : way * share; }

}  // namespace

void ScrollArea::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("itemInfos", itemInfos);
    field.Optional("scrollbar", scrollbar);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("flip_x", flip_x);
    field("flip_y", flip_y);
    field("isClamped", isClamped);
}

void ScrollArea::SetScrollItemIndexCount(int index, int count) {
    itemInfos.at(index).indexCount = count;
    itemInfos.at(index).CalcSwapList(true);
}

void ScrollArea::SetActive(int startIndex, bool isActive, bool isRefresh) {
    if (std::exchange(_isActive, isActive) != isActive) _forceRefresh = kGlideSeconds;
    if (!isActive) return;
    // Exactly one axis has to be set; both or neither becomes horizontal.
    if (horizontal == vertical) {
        horizontal = true;
        vertical = false;
    }
    if (itemInfos.empty()) return;
    for (ScrollItemInfos& group : itemInfos) group.Init(*this);
    if (AreaLength() > 0) {
        MoveToIndex(startIndex);
    } else {
        // Without a size the scroll range means nothing yet, so the index is kept until OnFrame
        // finds one.
        _moveIndex = startIndex;
    }
    if (isRefresh) Refresh(true);
}

void ScrollArea::Refresh(bool isRefreshData) {
    // A clamped list is put back to its end before the layout, and loses its speed so that it does
    // not push on.
    if (isClamped && Overshoot() != 0) {
        _scrollPoint = InRange(_scrollPoint);
        _deltaPoint = 0;
    }
    LayOut(isRefreshData);
    if (!scrollbar) return;
    scrollbar->SetSize(GetScrollSize());
    scrollbar->SetValue(GetScrollValue());
}

float ScrollArea::GetScrollValue() const {
    const float range = highTargetPoint() - lowTargetPoint();
    return range == 0 ? 1 : Clamp01((_scrollPoint - lowTargetPoint()) / range);
}

float ScrollArea::GetScrollSize() const {
    const float low = lowTargetPoint();
    const float high = highTargetPoint();
    const float content = high - low + AreaLength();
    if (content <= 0) return 1;
    // Past an end the overshoot is taken off, so the share shrinks: an area of 400 and content of
    // 1000 give 0.4, but 0.3 when pulled 100 too far.
    return (AreaLength() + std::min(_scrollPoint - low, 0.0f) + std::min(high - _scrollPoint, 0.0f)) / content;
}

void ScrollArea::HideItem(int itemInfosIdx, int itemIdx) {
    std::vector<int>& hidden = itemInfos.at(itemInfosIdx).hideItemList;
    // A second entry for the same item would make the list too short, because highTargetPoint
    // subtracts the number of entries.
    if (std::find(hidden.begin(), hidden.end(), itemIdx) == hidden.end()) hidden.push_back(itemIdx);
    Reorder(itemInfosIdx, false);
}

void ScrollArea::ShowItem(int itemInfosIdx, int itemIdx) {
    if (std::erase(itemInfos.at(itemInfosIdx).hideItemList, itemIdx) > 0) Reorder(itemInfosIdx, false);
}

void ScrollArea::ShowAllItem(int itemInfosIdx) {
    itemInfos.at(itemInfosIdx).hideItemList.clear();
    Reorder(itemInfosIdx, false);
}

void ScrollArea::InsertItem(int itemInfosIdx, int itemIdx, int targetIdx) {
    itemInfos.at(itemInfosIdx).insertItemList.emplace_back(itemIdx, targetIdx);
    Reorder(itemInfosIdx, false);
}

void ScrollArea::SwapItemClear(int itemInfosIdx) { Reorder(itemInfosIdx, true); }

int ScrollArea::GetSwapIdx(int itemInfosIdx, int itemIdx) const {
    return itemInfosIdx < 0 ? -1 : itemInfos.at(itemInfosIdx).GetSwapIdx(itemIdx);
}

const std::vector<int>& ScrollArea::GetSwapNoHiddenList(int itemInfosIdx) const {
    return itemInfos.at(itemInfosIdx).swapItemNoHiddenList;
}

int ScrollArea::GetNearItemIdx(int itemInfosIdx, const PointerEvent& event) const {
    return itemInfos.at(itemInfosIdx).GetNearItemIdx(event);
}

float ScrollArea::lowTargetPoint() const { return AreaLength() / 2 - itemInfos.at(0).ItemLength() / 2; }

float ScrollArea::highTargetPoint() const {
    const ScrollItemInfos& group = itemInfos.at(0);
    // Hidden items take up no place. With 10 items, 1 hidden and 3 to a row, the last row is (10 -
    // 1 - 1) / 3 = 2, counted from 0.
    const int lastRow = (group.indexCount - static_cast<int>(group.hideItemList.size()) - 1) / group.ConstraintCount();
    return 2 * group.OffsetLength() + static_cast<float>(lastRow) * group.RowPitch() - lowTargetPoint();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!_isClick) return;
    // The content follows the pointer, so without a flip the scroll point moves against it.
    const float step = IsFlipped() ? Along(event.delta) : -Along(event.delta);
    // Pulling past an end gets harder: in an area of 400, an overshoot of 100 halves the step and
    // 200 brings it to zero. The last step stays in _deltaPoint, and Coast goes on with it after
    // the release.
    _deltaPoint = step * Clamp01(1 - 2 * std::abs(Overshoot()) / AreaLength());
    _scrollPoint += _deltaPoint;
    Refresh(false);
}

bool ScrollArea::OnWheel(Vec2 notches) {
    if (!_isActive || GetScrollSize() >= 1) return false;
    const bool runsDownOrRight = vertical ? flip_y : !flip_x;
    const float travel = runsDownOrRight ? WheelTravel(notches) : -WheelTravel(notches);
    // Keeps the way still to go, cut off at the ends: at point 900 with the high end at 1000, a
    // travel of 300 leaves 100.
    wheelLeft = InRange(_scrollPoint + wheelLeft + travel) - _scrollPoint;
    _deltaPoint = 0;
    return true;
}

void ScrollArea::OnStart() {
    if (scrollbar) scrollbar->onChange.Add(this, &ScrollArea::OnScrollbarMoved);
}

void ScrollArea::OnFrame() {
    if (!_isActive || itemInfos.empty()) return;
    // The frame that ends a glide still lays out, so that the items land exactly.
    const bool isGliding = _forceRefresh > 0;
    _forceRefresh = std::max(_forceRefresh - Time::deltaTime(), 0.0f);
    if (AreaLength() <= 0) return;
    if (_moveIndex >= 0) {
        MoveToIndex(_moveIndex);
        return Refresh(false);
    }
    FollowPointer();
    // The order matters, as each motion runs only if the one before it did nothing: coasting waits
    // for the wheel, and the spring waits until the speed is zero.
    const bool moved = !_isClick && (FollowWheel() || Coast() || Settle());
    if (moved || isGliding || Owner().Size() != laidOutSize) Refresh(false);
}

// The low end is applied last and so wins when the content is shorter than the area and the high
// point lies below it.
float ScrollArea::InRange(float point) const { return std::max(lowTargetPoint(), std::min(point, highTargetPoint())); }

float ScrollArea::Overshoot() const { return _scrollPoint - InRange(_scrollPoint); }

void ScrollArea::MoveToIndex(int index) {
    // Whole rows are counted: with 3 items to a row, index 7 lies in row 2.
    const int row = index / itemInfos[0].ConstraintCount();
    _scrollPoint = InRange(lowTargetPoint() + itemInfos[0].RowPitch() * static_cast<float>(row));
    _moveIndex = -1;
    wheelLeft = 0;
}

void ScrollArea::Reorder(int itemInfosIdx, bool isInit) {
    itemInfos.at(itemInfosIdx).CalcSwapList(isInit);
    _forceRefresh = kGlideSeconds;
}

void ScrollArea::LayOut(bool isRefreshData) {
    // OnFrame compares this with the current size to notice a resize.
    laidOutSize = Owner().Size();
    for (size_t group = 0; group < itemInfos.size(); ++group) {
        const std::string name = std::to_string(group);
        // Each group has a child named after its number, which is created the first time and found
        // again later.
        const Ref<Object> container = Owner().Find(name);
        itemInfos[group].Refresh(container ? *container : *Object::Create(name, &Owner()), isRefreshData);
    }
}

void ScrollArea::OnScrollbarMoved(float value) {
    // A value equal to the list's own, while it is within its ends, is taken as the one that
    // Refresh wrote and not as a move of the bar.
    const bool isOwnEcho = value == GetScrollValue() && Overshoot() == 0;
    if (_deltaPoint != 0 || isOwnEcho) return;
    _scrollPoint = InRange(Lerp(lowTargetPoint(), highTargetPoint(), value));
    // Refresh would write to the scrollbar again, so only the layout is done.
    LayOut(false);
}

// A press anywhere on the screen holds the list. A tap that is over within its frame only stops it.
void ScrollArea::FollowPointer() {
    const Input& input = Service<Input>();
    // A list that fits cannot be held.
    if (input.PointerDown() && GetScrollSize() < 1) {
        _isClick = true;
        _deltaPoint = wheelLeft = 0;
    }
    if (!input.PointerHeld()) _isClick = false;
}

bool ScrollArea::FollowWheel() {
    if (wheelLeft == 0) return false;
    const float step = StepOf(wheelLeft, kWheelShare);
    wheelLeft -= step;
    _scrollPoint += step;
    return true;
}

bool ScrollArea::Coast() {
    // Beyond an end the speed drops faster: 100 units over in an area of 400 leaves three quarters
    // of it, before the usual slowing.
    _deltaPoint = Slowed(_deltaPoint * Clamp01(1 - std::abs(Overshoot()) / AreaLength()));
    _scrollPoint += _deltaPoint;
    return _deltaPoint != 0;
}

// A list that fits counts as moving, so that it shows a change of its count without being asked.
bool ScrollArea::Settle() {
    const float overshoot = Overshoot();
    // Takes back half of the overshoot in each frame: 8 becomes 4, 2, 1, 0.5, 0.25, 0.125 and then
    // 0.
    _scrollPoint -= StepOf(overshoot, kSpringShare);
    return overshoot != 0 || GetScrollSize() >= 1;
}
