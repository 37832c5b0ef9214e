/*
 * Fixes the column order of the reward tables for both directions of the text format. RowReader
 * fills the fields through these calls and RowWriter prints them. The reader takes cells by
 * position and uses a name only in its error message, so reordering calls changes the format.
 */
#include "data/tables/reward_rows.h"

#include "data/tables/column_visitor.h"

void GachaData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("GachaType", GachaType);
    column("PieceIdx", PieceIdx);
    column("PieceCount", PieceCount);
    column("Rate", Rate);
}

void MissionData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Desc", Desc);
    column("CycleType", CycleType);
    column("MissionType", MissionType);
    column("MissionCount", MissionCount);
    column("RewardType", RewardType);
    column("RewardValue", RewardValue);
}

void Attendance28Data::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("MoneyType", MoneyType);
    column("SubMoneyType", SubMoneyType);
    column("Value", Value);
}

void Attendance7Data::Columns(ColumnVisitor& column) {
    column("idx", idx);
    // The pre-increment in the first call makes the numbers run 1 to 3, and the next three calls
    // reuse it. With idx, a row has 1 + 3 * 4 = 13 cells.
    for (int i = 0; AttendanceChoice & choice : Choices) {
        column(Numbered("MoneyType_", ++i), choice.MoneyType);
        column(Numbered("SubMoneyType_", i), choice.SubMoneyType);
        column(Numbered("Value_", i), choice.Value);
        column(Numbered("Rate_", i), choice.Rate);
    }
}

void AttendanceTimeData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("MoneyType", MoneyType);
    column("Value", Value);
    column("AddType", AddType);
    column("Timer", Timer);
}
