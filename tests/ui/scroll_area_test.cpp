/*
 * Scrolls a list that creates items only for the rows near its view, and checks which indices are
 * shown, where they stand and how often they are filled. `Open` builds a fresh list and lets it
 * settle; the tests then drag, wheel or reorder it. At the start of a vertical list the scroll
 * point is 100, not 0, so expected points are counted from there.
 */
#include "ui/list/scroll_area.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/widgets/scroll_view.h"
#include "support/touch_test.h"

namespace {

class CountingItem final : public ScrollItem {
public:
    void SetData(int index, const Options& optionList) override {
        ScrollItem::SetData(index, optionList);
        // The count is shared by all items, so a test resets it just before the step it measures.
        ++fills;
    }

    static inline int fills = 0;
};
REGISTER_COMPONENT(CountingItem);

using Indices = std::vector<int>;

// Items of 100 in an area of 300.
class ScrollAreaTest : public TouchTest {
protected:
    void Open(int count, int start = 0, const std::string& attributes = R"(size="300" columns="1")") {
        Show(R"(<list spacing="0" offset="0" )" + attributes +
             R"(><object name="Item" size="100"><CountingItem/></object></list>)");
        list = Named<ScrollArea>("List");
        list->SetScrollItemIndexCount(0, count);
        list->SetActive(start, true, true);
        RunSeconds(0.6f);
    }

    // From the top left.
    Indices Shown() const {
        std::vector<Ref<ScrollItem>> items = Named("0")->GetAllInChildren<ScrollItem>();
        std::ranges::sort(items, {}, [](const auto& item) {
            // Heights grow upwards, so they are negated to put the top row first; within a row,
            // the left item comes first.
            return std::pair{-item->Owner().Position().y, item->Owner().Position().x};
        });
        Indices indices;
        for (const Ref<ScrollItem>& item : items) indices.push_back(item->GetIndex());
        return indices;
    }
    Vec2 PlaceOf(int index) const { return list->itemInfos[0].ShownItem(index)->Owner().Position(); }

    Ref<ScrollArea> list;
};

TEST_F(ScrollAreaTest, StartsWithTheRowOfTheStartIndex) {
    Open(100);
    EXPECT_EQ(list->ScrollPoint(), 100);
    // Three items fill the area, and a fourth is kept ready below it.
    EXPECT_EQ(Shown(), (Indices{0, 1, 2, 3}));
    // The area reaches up to 150, so an item of 100 at its top edge has its centre at 100.
    EXPECT_EQ(PlaceOf(0), Vec2(0, 100));

    Open(100, 7, R"(size="350,300" columns="0")");
    // A width of 350 has room for three columns. Index 7 is in the row of 6, 7 and 8, so that row
    // comes to the top, with 6 at its left.
    EXPECT_EQ(PlaceOf(6), Vec2(-100, 100));
    // The point is in the second row, which holds 9, 10 and 11, and in its last column.
    EXPECT_EQ(list->GetNearItemIdx(0, {.position = Service<Screen>().CanvasToScreen({100, 0})}), 11);

    Open(100, 99);
    EXPECT_EQ(list->GetScrollValue(), 1);
    list->SetScrollItemIndexCount(0, 200);
    RunFrames(5);
    // Doubling the count leaves item 99 where it was, at the bottom, but that is no longer the end
    // of the list.
    EXPECT_EQ(PlaceOf(99).y, -100);
    EXPECT_LT(list->GetScrollValue(), 1);
}

TEST_F(ScrollAreaTest, AStartIndexWaitsForTheAreaToGetASize) {
    Open(100, 50, R"(size="300,0" columns="1")");
    // The area had no height until now, so the start index could not be applied when it was set.
    list->Owner().SetSize({300, 300});
    RunFrames(1);
    EXPECT_EQ(PlaceOf(50).y, 100);
    Drag({}, {0, 20}, 1);
    // The start index is applied once only: the row follows the finger from 100 to 120 and is not
    // pulled back.
    EXPECT_EQ(PlaceOf(50).y, 120);
}

TEST_F(ScrollAreaTest, TenThousandRowsNeedOnlyAHandfulOfItems) {
    Service<Screen>().Resize(1024, 768);
    Open(10000);
    Release(Drag({}, {0, 200}, 1));
    // The release runs one more frame at 95 % of the last step, and 0.95 * 200 is 190.
    EXPECT_NEAR(list->ScrollPoint(), 100 + 200 + 190, 0.01f) << "it follows the finger, then loses 5 % a frame";
    RunSeconds(0.5f);
    const float before = list->ScrollPoint();
    RunFrames(1);
    const float speed = list->ScrollPoint() - before;
    RunFrames(1);
    // By now the step shrinks by a fixed amount each frame and no longer by a share of itself.
    EXPECT_NEAR(list->ScrollPoint() - before - speed, speed - 100 * kFrame, 0.01f);
    RunSeconds(1);

    const float rest = list->ScrollPoint();
    Wheel({}, -3);
    RunSeconds(1);
    EXPECT_NEAR(list->ScrollPoint(), rest + 3 * kWheelStep, 0.01f);

    // Pulling the thumb down by 300 in all takes the list to its last rows.
    Release(Drag(Named("Thumb")->WorldRect().Centre(), {0, -30}, 10));
    EXPECT_EQ(Shown(), (Indices{9996, 9997, 9998, 9999}));
    EXPECT_LE(Named("0")->ChildCount(), 10);
}

TEST_F(ScrollAreaTest, ResistsBeyondTheEndAndSpringsBack) {
    Open(100);
    const Vec2 finger = Drag({}, {0, -20}, 60);
    // The finger moves 1200 in all, but the list gives way by only about 150.
    EXPECT_NEAR(list->ScrollPoint(), 100 - 150, 1);
    Release(finger);
    // The frame of the release already takes back half of the overshoot, from 150 to 75.
    EXPECT_NEAR(list->ScrollPoint(), 100 - 75, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(list->ScrollPoint(), 100);

    Open(2);
    Drag({}, {0, 20}, 3);
    EXPECT_EQ(list->ScrollPoint(), 100) << "a list that fits cannot be dragged";
}

TEST_F(ScrollAreaTest, APooledItemIsFilledAgainOnlyAfterADataRefresh) {
    for (const bool refreshData : {false, true}) {
        Open(100);
        // This puts item 0 wholly out of view; moving back to 50 brings half of it in again.
        Drag({}, {0, 150}, 1);
        list->Refresh(refreshData);
        // Reset after the refresh, so that only the item coming back is counted.
        CountingItem::fills = 0;
        Move({0, 50});
        EXPECT_EQ(Shown(), (Indices{0, 1, 2, 3}));
        EXPECT_EQ(CountingItem::fills, refreshData ? 1 : 0);
        Release({0, 50});
    }
}

TEST_F(ScrollAreaTest, ChangesOfOrderGlideIntoPlace) {
    Open(10);
    list->HideItem(0, 1);
    // Hiding the same item again must change nothing; the end point below would otherwise be 600.
    list->HideItem(0, 1);
    RunFrames(1);
    // Item 2 is on its way from -100 up to 0, the place of the hidden item.
    EXPECT_GT(PlaceOf(2).y, -100);
    EXPECT_LT(PlaceOf(2).y, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(PlaceOf(2).y, 0);
    // Nine items take 900, of which 300 are in view, so the list can move 600 on from its start at
    // 100.
    EXPECT_EQ(list->highTargetPoint(), 700);

    list->InsertItem(0, 5, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), (Indices{5, 0, 2, 3}));
    EXPECT_EQ(list->GetSwapIdx(0, 2), 3);

    list->SetScrollItemIndexCount(0, 10);
    list->ShowItem(0, 1);
    RunSeconds(0.6f);
    // Setting the count again has also undone the insertion, as 5 is no longer in front.
    EXPECT_EQ(Shown(), (Indices{0, 1, 2, 3}));
}

TEST_F(ScrollAreaTest, TheSampleDragsACopyOutOnlyOnASteepPull) {
    Show(R"(<object name="List" size="300"><TestArea><itemInfos _item="Item"/></TestArea></object>
            <object name="Item" size="100,300" active="false"><TestItem/><image/><label/></object>)");
    list = Named<ScrollArea>("List");
    list->SetScrollItemIndexCount(0, 10);
    list->SetActive(0, true, true);
    const Vec2 finger = Drag({}, {0, 60}, 2);
    EXPECT_EQ(Named("dragItem")->Position(), Vec2(0, 220));
    Release(finger);
    Drag({}, {-60, 0}, 2);
    EXPECT_FALSE(Named("dragItem")->Active());
    // The sideways drag of 120 accounts for the whole way from 100, so the steep pull before it
    // did not scroll the list.
    EXPECT_EQ(list->ScrollPoint(), 220);
}

}  // namespace
