/*
 * Places and sizes the shown children of an object in lines or grids, and can resize the object
 * around them. `OnLateFrame` compares the object and its children with what the last pass
 * recorded. On a difference `Apply` fits labels, measures, resizes, arranges and records again,
 * and the check moves on to the parent's layout. `Measure` and `Arrange` hold what differs between
 * lines and grids.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/label.h"

REGISTER_COMPONENT(LayoutItem);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

namespace {

bool IsIgnored(const Object& child) {
    const LayoutItem* item = child.Get<LayoutItem>();
    return item && item->ignore;
}

// A child that is destroyed in this frame is not drawn again, so it must leave no gap.
bool IsShown(const Object& child) { return child.Active() && !child.Doomed(); }

Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

Layout* EnabledLayout(const Object* object) {
    Layout* layout = object ? object->Get<Layout>().Get() : nullptr;
    return layout && layout->Enabled() ? layout : nullptr;
}

Label* LabelFittingWidth(const Object& item) {
    Label* label = item.Get<Label>();
    return label && FitsWidth(label->fit) ? label : nullptr;
}

// Where a row is too narrow, the labels that fit their texts give way and shrink them.
void SqueezeLabels(const std::vector<Object*>& items, float excess) {
    float total = 0;
    for (const Object* item : items) total += LabelFittingWidth(*item) ? item->Size().x : 0;
    if (excess <= 0 || total <= 0) return;
    for (Object* item : items) {
        // Each of these labels loses the same share: widths of 100 and 60 with an excess of 40 are
        // scaled by 0.75, to 75 and 45.
        if (LabelFittingWidth(*item)) item->SetSize(item->Size() * Vec2{Clamp01(1 - excess / total), 1});
    }
}

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutItem::Fields(FieldVisitor& field) {
    field("ignore", ignore);
    field("grow", grow);
}

void Layout::Fields(FieldVisitor& field) {
    field("padding", padding);
    field("fit", fit);
    field("alignX", alignX);
    field("alignY", alignY);
}

// A change of size travels up at once, so that nested layouts settle within the frame.
void Layout::OnLateFrame() {
    for (Layout* layout = this; layout && layout->Changed(); layout = EnabledLayout(layout->Owner().Parent())) {
        layout->Apply();
    }
}

void Layout::Rebuild(Object& object) {
    // Children go first, so that a parent measures sizes that have settled.
    for (const auto& child : object.Children()) {
        if (IsShown(*child)) Rebuild(*child);
    }
    Refit(object);
}

void Layout::Refit(Object& object) {
    // The label goes first, because it may resize the object, which the layout's check must see.
    if (Label* label = object.Get<Label>()) label->FollowWidth();
    if (Layout* layout = EnabledLayout(&object); layout && layout->Changed()) layout->Apply();
}

void Layout::Place(Object& item, Vec2 corner, Vec2 size) const {
    // Counted down from the top left, while anchored positions count up, hence the minus below.
    // Without padding, corner (10, 0), size (100, 40) and a central pivot give (60, 20), then (60,
    // -20).
    const Vec2 pivot = corner + Vec2{padding.left, padding.top} + Vec2{item.Pivot().x, 1 - item.Pivot().y} * size;
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    item.SetAnchoredPosition({pivot.x, -pivot.y});
}

// The alignments count as 0, 1 and 2, for none, half or all of the room: 30 spare units shift a
// centred item by 15.
Vec2 Layout::Shift(Vec2 spare) const { return 0.5f * spare * Vec2{static_cast<int>(alignX), static_cast<int>(alignY)}; }

bool Layout::Changed() const {
    if (Owner().Size() != seenSize) return true;
    auto seen = seenChildren.begin();
    for (const auto& child : Owner().Children()) {
        if (!IsShown(*child)) continue;
        // Positions are not compared, so moving a child sets off no pass, but a new order does.
        // Ignored children are compared as well.
        if (seen == seenChildren.end() || seen->child.Get() != child.get() || seen->size != child->SizeDelta())
            return true;
        ++seen;
    }
    return seen != seenChildren.end();
}

// Children that are given a new width may answer with a new height, which takes a second pass.
void Layout::Apply() {
    ApplyOnce();
    for (const auto& child : Owner().Children()) {
        if (IsShown(*child)) Refit(*child);
    }
    if (Changed()) ApplyOnce();
}

void Layout::ApplyOnce() {
    std::vector<Object*> items;
    for (const auto& child : Owner().Children()) {
        if (!IsShown(*child) || IsIgnored(*child)) continue;
        // Brings back the width that an earlier squeeze may have cut, so that the row is measured
        // by what its texts need.
        if (Label* label = LabelFittingWidth(*child)) label->FitText();
        items.push_back(child.get());
    }
    // An empty list must not reach `Measure`: a grid reads the first item, and a line would return
    // minus one spacing.
    const Vec2 wanted = items.empty() ? Vec2{} : Measure(items, Owner().Size() - Total(padding));
    Resize(Owner(), fit, wanted + Total(padding));
    if (!items.empty()) Arrange(items, Owner().Size() - Total(padding));

    // Recorded after arranging, so that the layout's own changes do not count as new ones.
    seenSize = Owner().Size();
    seenChildren.clear();
    for (const auto& child : Owner().Children()) {
        if (IsShown(*child)) seenChildren.push_back({child.get(), child->SizeDelta()});
    }
}

void LineLayout::Fields(FieldVisitor& field) {
    Layout::Fields(field);
    field("spacing", spacing);
    field("stretch", stretch);
    field("equal", equal);
}

Vec2 LineLayout::Measure(const std::vector<Object*>& items, Vec2) const {
    Vec2 total{};
    for (const Object* item : items) {
        total[axis] += item->Size()[axis] + spacing;
        total[1 - axis] = std::max(total[1 - axis], item->Size()[1 - axis]);
    }
    // The last child has no neighbour to keep away from: lengths 50 and 30 with spacing 10 make 60
    // + 40 - 10 = 90.
    total[axis] -= spacing;
    return total;
}

void LineLayout::Arrange(const std::vector<Object*>& items, Vec2 room) const {
    if (axis == 0) SqueezeLabels(items, -Spare(items, room));
    // Counted again, because squeezing may have used up the excess.
    const float spare = Spare(items, room);
    float shares = 0;
    for (const Object* item : items) shares += Growth(*item);
    float next = shares > 0 ? 0 : Shift(Vec2{spare})[axis];
    for (Object* item : items) {
        Vec2 size = item->Size();
        // In a room of 300 with spacing 10, a fixed child of 80 leaves 200 for two others; with
        // `grow` at 1 and 3 they get 50 and 150. In a crowded line they get 0 rather than a
        // negative length.
        if (Growth(*item) > 0) size[axis] = std::max(spare, 0.0f) * Growth(*item) / shares;
        if (stretch) size[1 - axis] = room[1 - axis];
        Vec2 corner = Shift(room - size);
        corner[axis] = next;
        Place(*item, corner, size);
        next += size[axis] + spacing;
    }
}

// The length that the children of fixed size leave.
float LineLayout::Spare(const std::vector<Object*>& items, Vec2 room) const {
    float spare = room[axis] + spacing;
    for (const Object* item : items) spare -= spacing + (Growth(*item) > 0 ? 0 : item->Size()[axis]);
    return spare;
}

float LineLayout::Growth(const Object& item) const {
    const LayoutItem* exception = item.Get<LayoutItem>();
    // A `LayoutItem` overrules `equal`: with `grow` at 0 its child keeps its own length.
    return exception ? exception->grow : (equal ? 1.0f : 0.0f);
}

void GridLayout::Fields(FieldVisitor& field) {
    Layout::Fields(field);
    field("cell", cell);
    field("spacing", spacing);
    field("columns", columns);
    field("rows", rows);
}

Vec2 GridLayout::Measure(const std::vector<Object*>& items, Vec2 room) const {
    const int perLine = CellsPerLine(items, room);
    const int lines = DivideRoundingUp(static_cast<int>(items.size()), perLine);
    return (rows > 0 ? Vec2{lines, perLine} : Vec2{perLine, lines}) * (CellSize(items) + spacing) - spacing;
}

void GridLayout::Arrange(const std::vector<Object*>& items, Vec2 room) const {
    const int perLine = CellsPerLine(items, room);
    const Vec2 size = CellSize(items);
    const Vec2 start = Shift(room - Measure(items, room));
    for (int index = 0; Object * item : items) {
        const auto [line, place] = std::pair{index / perLine, index % perLine};
        Place(*item, start + (rows > 0 ? Vec2{line, place} : Vec2{place, line}) * (size + spacing), size);
        ++index;
    }
}

Vec2 GridLayout::CellSize(const std::vector<Object*>& items) const { return cell != Vec2{} ? cell : items[0]->Size(); }

int GridLayout::CellsPerLine(const std::vector<Object*>& items, Vec2 room) const {
    if (rows > 0) return rows;
    if (columns > 0) return columns;
    // A room of 340 with cells of 100 and spacing 10 gives 350 / 110, cut to 3. The result is at
    // least 1, because callers divide by it.
    return std::max(static_cast<int>((room.x + spacing.x) / std::max(CellSize(items).x + spacing.x, 1.0f)), 1);
}
