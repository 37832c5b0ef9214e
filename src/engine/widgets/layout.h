// Layouts place the visible children of their object: in a row, a column or a grid. Children keep their own sizes
// unless told to stretch or grow. A layout looks at its children late in each frame and moves them only when one of
// them came, went or changed size, so they can be animated in between.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/fit.h"

// Start is the left or the top.
NAMED_ENUM(LayoutAlign, Start, Centre, End);

// Makes one child an exception to its parent's layout.
class LayoutItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    bool ignore = false;
    // Above 0, the child's length in a row or column is this many shares of what the other children leave.
    float grow = 0;
};

class Layout : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void OnLateFrame() override;

    // Brings the labels and layouts of an object and of everything under it up to date at once.
    static void Rebuild(Object& object);

    Insets padding;
    // Resizes the object around its children.
    Fit fit = Fit::None;
    // Where the children go when they leave room.
    LayoutAlign alignX = LayoutAlign::Centre;
    LayoutAlign alignY = LayoutAlign::Centre;

protected:
    // Both work inside the padding. `Arrange` calls `Place` for each item.
    virtual Vec2 Measure(const std::vector<Object*>& items, Vec2 room) const = 0;
    virtual void Arrange(const std::vector<Object*>& items, Vec2 room) const = 0;

    // `corner` is the item's top left, counted rightwards and downwards.
    void Place(Object& item, Vec2 corner, Vec2 size) const;
    // How far something is shifted when it leaves this much room.
    Vec2 Shift(Vec2 spare) const;

private:
    struct Seen {
        Ref<Object> child;
        Vec2 size;
    };

    static void Refit(Object& object);
    bool Changed() const;
    void Apply();
    void ApplyOnce();

    std::vector<Seen> seenChildren;
    Vec2 seenSize{-1};
};

class LineLayout : public Layout {
public:
    void Fields(FieldVisitor& field) override;

    float spacing = 0;
    // Gives every child the full height of a row or width of a column.
    bool stretch = false;
    // Shares the length out equally, as if every child grew.
    bool equal = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Measure(const std::vector<Object*>& items, Vec2 room) const override;
    void Arrange(const std::vector<Object*>& items, Vec2 room) const override;
    float Spare(const std::vector<Object*>& items, Vec2 room) const;
    float Growth(const Object& item) const;

    int axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Fills rows of equal cells from the top left. With `rows` set it fills columns instead.
class GridLayout final : public Layout {
public:
    void Fields(FieldVisitor& field) override;

    // Left at zero, it is the size of the first child.
    Vec2 cell{};
    Vec2 spacing{};
    // With neither set, a row takes as many cells as fit.
    int columns = 0;
    int rows = 0;

private:
    Vec2 Measure(const std::vector<Object*>& items, Vec2 room) const override;
    void Arrange(const std::vector<Object*>& items, Vec2 room) const override;
    Vec2 CellSize(const std::vector<Object*>& items) const;
    int CellsPerLine(const std::vector<Object*>& items, Vec2 room) const;
};
