/*
 * Adds a pull-out gesture to the list. The start of a drag notes the item under the press, and a
 * long, steep pull then shows a faint clone that follows the pointer instead of scrolling. The end
 * of the drag hides the clone, which is destroyed when the next one is made.
 */
#include "ui/list/test_area.h"

#include "engine/render/alpha_group.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(TestArea);
REGISTER_COMPONENT(TestItem);

namespace {

constexpr float kSteepCosine = 0.5f;
constexpr float kCopyAlpha = 0.5f;

}  // namespace

void TestArea::Fields(FieldVisitor& field) {
    ScrollArea::Fields(field);
    field.Optional("dragItemParent", dragItemParent);
    field("selectDragDistance", selectDragDistance);
    field("offset", offset);
}

void TestArea::OnBeginDrag(const PointerEvent& event) {
    HideCopy();
    // The pointer has already moved by now, so the press position decides. Where no item was hit
    // the index is -1, `originItem` stays empty and the drag just scrolls.
    originItem = itemInfos.at(0).ShownItem(GetNearItemIdx(0, {.position = event.pressPosition}));
}

void TestArea::OnDrag(const PointerEvent& event) {
    if (!isSelectDrag && originItem && IsPullingOut(event)) ShowCopy();
    if (!isSelectDrag) return ScrollArea::OnDrag(event);
    dragItem->SetLocalPosition(ScreenToLocal(*dragItem->Parent(), event.position) + offset);
}

bool TestArea::IsPullingOut(const PointerEvent& event) const {
    const Vec2 pull = event.position - event.pressPosition;
    // A cosine of 0.5 is 60 degrees from the horizontal. A pull of (60, 110) has 0.48 and takes
    // the item out; (110, 60) has 0.88 and scrolls.
    return Length(pull) > selectDragDistance && std::abs(Normalized(pull).x) <= kSteepCosine;
}

void TestArea::ShowCopy() {
    if (dragItem) dragItem->Destroy();
    dragItem = originItem->Owner().Clone(dragItemParent ? dragItemParent.Get() : &Owner());
    dragItem->SetName("dragItem");
    dragItem->GetOrAdd<AlphaGroup>()->alpha = kCopyAlpha;
    dragItem->SetActive(true);
    isSelectDrag = true;
}

void TestArea::HideCopy() {
    isSelectDrag = false;
    if (dragItem) dragItem->SetActive(false);
}

void TestItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    Owner().Child(1)->Get<Label>()->SetText(std::to_string(index));
}
