/*
 * Passes an enumeration column on in its stored form, as a number or as a member's name.
 */
#include "data/tables/column_visitor.h"

#include "engine/core/error.h"

void ColumnVisitor::Member(std::string_view name, int& value, const EnumTable& members, bool isStoredByName) {
    if (!isStoredByName) return Integer(name, value);

    std::string text = members.NameOf(value);
    Text(name, text);
    // `Text` may have replaced the name, so it is looked up afresh.
    const std::optional<int> member = members.Find(text);
    if (!member) throw Error("{} cannot be \"{}\"", name, text);
    value = *member;
}
