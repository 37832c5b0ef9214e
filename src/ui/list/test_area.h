// A sample of a gesture on top of the recycling list: pulling an item up or down drags a faint copy of it out.
#pragma once

#include "ui/list/scroll_area.h"

class TestArea final : public ScrollArea {
public:
    void Fields(FieldVisitor& field) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { HideCopy(); }

    Ref<Object> dragItemParent;  // The list itself when empty.
    float selectDragDistance = 100;
    Vec2 offset{0, 100};

private:
    bool IsPullingOut(const PointerEvent& event) const;
    void ShowCopy();
    void HideCopy();

    bool isSelectDrag = false;
    Ref<ScrollItem> originItem;
    Ref<Object> dragItem;
};

// Shows its data index on the label of its second child.
class TestItem final : public ScrollItem {
public:
    void SetData(int index, const Options& optionList) override;
};
