/*
 * Lists the columns of four small row types in table order, handing each field by reference to the
 * visitor, which reads or writes it.
 */
#include "data/tables/app_rows.h"

#include "data/tables/column_visitor.h"

void MetaData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Key", Key);
    // The increment comes before the name is built, so `Param[0]` is the column Param_1.
    for (int i = 0; std::string & param : Param) column(Numbered("Param_", ++i), param);
}

void HowToPlayData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Name", Name);
    column("ControlType", ControlType);
    column("Desc", Desc);
    column("Sprite", Sprite);
}

void InappData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("ProductId", ProductId);
    column("Price", Price);
}

void LanguageData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Key", Key);
    column("Name", Name);
}
