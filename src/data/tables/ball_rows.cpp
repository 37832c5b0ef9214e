/*
 * Lists the columns of the ball's launch terms and effects for a visitor that reads or writes
 * them.
 */
#include "data/tables/ball_rows.h"

#include "data/tables/column_visitor.h"

void BallPhysicsData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    // The enumerations here are stored as numbers, so renumbering a member changes what existing
    // rows mean.
    column("ActionType", ActionType);
    column("PhysicsType", PhysicsType);
    column("EnvironmentType", EnvironmentType);
    column("MinValue", MinValue);
    column("MaxValue", MaxValue);
}

void BallFxData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("ActionType", ActionType);
    column("FxHit", FxHit);
    column("FxTrail", FxTrail);
    column("FxSonic", FxSonic);
    column("FxGround", FxGround);
    column("FxTrail_Def", FxTrail_Def);
    column("FxHit_Def", FxHit_Def);
}
