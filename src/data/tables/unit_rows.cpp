/*
 * Lays out the tables of units, their grades, abilities, AI rates and collections, and looks up an
 * AI rate by its type. Some enums go through ByName and others through the plain call. That choice
 * belongs to each table's format, even where two tables use the same column name.
 */
#include "data/tables/unit_rows.h"

#include "data/tables/column_visitor.h"

void UnitData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Uidx", Uidx);
    column.ByName("PositionType", PositionType);
    column.ByName("Grade", Grade);
    column("Skill", Skill);
    column("CostumeSet", CostumeSet);
    column("Name", Name);
    column("MiniName", MiniName);
    column("Explain", Explain);
    column("Thumbnail", Thumbnail);
    column("Member", Member);
    column("Face", Face);
    column("Illust", Illust);
    column("PieceIcon", PieceIcon);
    column("Lobby_IsFlip", Lobby_IsFlip);
    // Three groups of four follow, each in the order X, Y, W, H. Only the load group has a fifth
    // cell, its direction.
    column("Gacha_X", Gacha_X);
    column("Gacha_Y", Gacha_Y);
    column("Gacha_W", Gacha_W);
    column("Gacha_H", Gacha_H);
    column("InEnd_X", InEnd_X);
    column("InEnd_Y", InEnd_Y);
    column("InEnd_W", InEnd_W);
    column("InEnd_H", InEnd_H);
    column("load_X", load_X);
    column("load_Y", load_Y);
    column("load_W", load_W);
    column("load_H", load_H);
    column("load_Dir", load_Dir);
}

void UnitGradeData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column.ByName("Grade", Grade);
    column("Stat_basic", Stat_basic);
    column("Stat_max", Stat_max);
    column("Piece", Piece);
    column("Gradeup_cost", Gradeup_cost);
    column("Stat_basic_cost", Stat_basic_cost);
    column("Stat_add_cost", Stat_add_cost);
    column("Stat_max_level", Stat_max_level);
}

void UnitAbilityData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    // Position and grade use the plain call here, whereas UnitData reads columns of the same names
    // through ByName. Copying lines from one to the other would change how the cells are read.
    column("PositionType", PositionType);
    column("Grade", Grade);
    column("StatusType", StatusType);
    column("StatusValue", StatusValue);
    column("Power", Power);
    column("Rate", Rate);
}

void UnitPowerScaleData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column.ByName("PositionType", PositionType);
    column("AtkRatio", AtkRatio);
    column("DefRatio", DefRatio);
    column("JmpRatio", JmpRatio);
    column("SpdRatio", SpdRatio);
}

void UnitGradeAiRateData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("UnitIdx", UnitIdx);
    // The post-increment pairs element 0 with the eGrade of value 0, so the array is indexed by
    // grade. Reordering eGrade would leave the cells where they are but assign them to other
    // grades.
    for (int i = 0; int& row : AiRateIdx) column("AiRateIdx_Grade" + NameOf(static_cast<eGrade>(i++)), row);
}

void AiRateData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("SpikePer", SpikePer);
    column("SlidingPer", SlidingPer);
    column("DirectPer", DirectPer);
    column("BlockingPer", BlockingPer);
    column("PaintPer", PaintPer);
    column("PaintAtkPer", PaintAtkPer);
    column("DoubleAtkPer", DoubleAtkPer);
    // This order is the table's and differs from the switch in Rate, which lists FAST_ATK before
    // JUMPTOSS. The switch may be reordered freely, these calls may not.
    column("JumpTossPer", JumpTossPer);
    column("FastAtkPer", FastAtkPer);
    column("BackAtkPer", BackAtkPer);
}

void CollectionData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Name", Name);
    // Unit and grade alternate, so each of the three members takes two neighbouring cells.
    column("UnitIdx1", UnitIdx1);
    column("UnitGrade1", UnitGrade1);
    column("UnitIdx2", UnitIdx2);
    column("UnitGrade2", UnitGrade2);
    column("UnitIdx3", UnitIdx3);
    column("UnitGrade3", UnitGrade3);
    column("CollectionStatusIdx", CollectionStatusIdx);
}

void CollectionStatusData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Name", Name);
    column("PositionType", PositionType);
    column("StatusType", StatusType);
    column("StatusValue", StatusValue);
    column("Power", Power);
}

// Maps each type to its column, since the fields are named separately and cannot be indexed. A new
// type needs a field, a column and a case here. Without the case it falls to the default, which
// also keeps compilers from warning about the gap.
float AiRateData::Rate(eAiRateType type) const {
    switch (type) {
        case eAiRateType::SPIKE_SERVE: return SpikePer;
        case eAiRateType::SLIDING: return SlidingPer;
        case eAiRateType::DIRECT_ATK: return DirectPer;
        case eAiRateType::BLOCKING: return BlockingPer;
        case eAiRateType::PAINT: return PaintPer;
        case eAiRateType::PAINT_ATK: return PaintAtkPer;
        case eAiRateType::DOUBLE_ATK: return DoubleAtkPer;
        case eAiRateType::FAST_ATK: return FastAtkPer;
        case eAiRateType::JUMPTOSS: return JumpTossPer;
        case eAiRateType::BACK_ATK: return BackAtkPer;
        // No exception marks an unmapped type, so a caller has to tell -1 from a real rate before
        // calculating with it.
        default: return -1;
    }
}
