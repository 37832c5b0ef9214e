/*
 * Lists the columns of the six row types behind ladders, league and leaderboards. Money types are
 * visited as numbers but grades through `ByName`, whose default handling throws for a text that
 * names no grade. The numbered series differ in where they start and how they are spelt, so each
 * loop has to match its own table's headings.
 */
#include "data/tables/ladder_rows.h"

#include "data/tables/column_visitor.h"

void PvpDummyTeamData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Name", Name);
    column("Nation", Nation);
    column("StageIdx", StageIdx);
    // Counts from 0, giving UnitIdx_0 to UnitIdx_2. These columns all come before the first grade,
    // so the two loops cannot be merged without changing the column order.
    for (int i = 0; int& unit : UnitIdx) column(Numbered("UnitIdx_", i++), unit);
    for (int i = 0; eGrade & grade : UnitGrade) column.ByName(Numbered("UnitGrade_", i++), grade);
    column("PowerWS", PowerWS);
    column("PowerMB", PowerMB);
    column("PowerS", PowerS);
    // Counts from 1 and has no underscore: AddtionalTeam1 to AddtionalTeam8.
    for (int i = 0; int& team : AddtionalTeam) column(Numbered("AddtionalTeam", ++i), team);
}

void PvpMatchRangeData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("TeamCount", TeamCount);
    column("RankRangeMin", RankRangeMin);
    column("RankRangeMax", RankRangeMax);
    column("ChooseRange", ChooseRange);
    column("RewardType", RewardType);
    column("RewardAmount", RewardAmount);
    column("RewardType1", RewardType1);
    column("RewardAmount1", RewardAmount1);
}

void PvpMissionData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("TeamCount", TeamCount);
    column("Type", Type);
    column("Goal", Goal);
    column("RewardType", RewardType);
    column("RewardAmount", RewardAmount);
}

void UserMatchData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Type", Type);
    column.ByName("Grade", Grade);
    column("Price", Price);
    column("Score", Score);
    column("WinGem", WinGem);
    column("WinGold", WinGold);
    column("LoseGold", LoseGold);
}

void UserMatchMapData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("MapIdx", MapIdx);
}

void RankingRewardData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("RankingType", RankingType);
    column("RankRangeMin", RankRangeMin);
    column("RankRangeMax", RankRangeMax);
    // Stored as a number, so renumbering eMoneyType would change which money existing rows name.
    column("RewardType", RewardType);
    column("RewardValue", RewardValue);
}
