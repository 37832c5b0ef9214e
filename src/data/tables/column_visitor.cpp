#include "data/tables/column_visitor.h"

#include "engine/core/error.h"

void ColumnVisitor::Member(std::string_view name, int& value, const EnumColumn& column) {
    if (!column.isStoredByName) return Integer(name, value);

    std::string text(column.name(value));
    Text(name, text);
    const std::optional<int> member = column.parse(text);
    if (!member) throw Error("{} cannot be \"{}\"", name, text);
    value = *member;
}
