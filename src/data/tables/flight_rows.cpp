/*
 * Lists the columns of the four scripted flight tables. The Bezier row names all of its own; the
 * other three call `LeadingColumns`, visit their numbered corners and then call `TrailingColumns`,
 * because the shared fields lie on both sides of the corners. A change to either shared method
 * therefore alters three tables at once.
 */
#include "data/tables/flight_rows.h"

#include "data/tables/column_visitor.h"

namespace {

// Visits a corner as two neighbouring columns, x before y: number 3 gives CornerX3 and CornerY3.
void CornerColumns(ColumnVisitor& column, int number, Vec2& corner) {
    column(Numbered("CornerX", number), corner.x);
    column(Numbered("CornerY", number), corner.y);
}

}  // namespace

void BezierTrajectoryData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("ActionType", ActionType);
    column("Duration", Duration);
    column("Type", Type);
    column("Ease", Ease);
    column("OffsetX", OffsetX);
    column("OffsetY", OffsetY);
    column("CornerX", CornerX);
    column("CornerY", CornerY);
    column("DestinationMin", DestinationMin);
    column("DestinationMax", DestinationMax);
    column("ReflectOffsetX", ReflectOffsetX);
    column("ReflectOffsetY", ReflectOffsetY);
    column("ReflectTorqueueMin", ReflectTorqueueMin);
    column("ReflectTorqueueMax", ReflectTorqueueMax);
}

void CornerFlightRow::LeadingColumns(ColumnVisitor& column) {
    column("idx", idx);
    column("Duration", Duration);
    column("Ease", Ease);
    column("OffsetX", OffsetX);
    column("OffsetY", OffsetY);
}

void CornerFlightRow::TrailingColumns(ColumnVisitor& column) {
    column("DestinationMin", DestinationMin);
    column("DestinationMax", DestinationMax);
    column("ReflectOffsetX", ReflectOffsetX);
    column("ReflectOffsetY", ReflectOffsetY);
}

void SplineTrajectoryData::Columns(ColumnVisitor& column) {
    LeadingColumns(column);
    // The array's size sets the number of columns: 7 corners make 14, from CornerX1 to CornerY7,
    // so resizing it changes the table's layout.
    for (int i = 0; Vec2 & corner : Corners) CornerColumns(column, ++i, corner);
    TrailingColumns(column);
}

void LinearTrajectoryData::Columns(ColumnVisitor& column) {
    LeadingColumns(column);
    for (int i = 0; Vec2 & corner : Corners) CornerColumns(column, ++i, corner);
    TrailingColumns(column);
}

void WaltzTrajectoryData::Columns(ColumnVisitor& column) {
    LeadingColumns(column);
    for (int i = 0; WaltzCircle & circle : Circles) {
        // This call must stay first: its `++i` sets the number that the three columns below reuse,
        // as in CornerX1, CornerY1, CircleRadius1, CircleCount1, IsACW1.
        CornerColumns(column, ++i, circle.Corner);
        column(Numbered("CircleRadius", i), circle.CircleRadius);
        column(Numbered("CircleCount", i), circle.CircleCount);
        column(Numbered("IsACW", i), circle.IsACW);
    }
    TrailingColumns(column);
}
