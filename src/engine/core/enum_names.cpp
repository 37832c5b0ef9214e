/*
 * Splits an enumeration's member list into names and values once, then answers lookups by scanning
 * those members in declaration order.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"
#include "engine/core/value_text.h"

EnumTable::EnumTable(std::string_view name, std::string_view memberList) : name(name) {
    int value = 0;
    for (const std::string_view declaration : Split(memberList, ',')) {
        if (Trim(declaration).empty()) continue;
        const std::vector<std::string_view> sides = Split(declaration, '=');
        // An explicit value moves the counter and later members count on from it: `Small, Large =
        // 5, Max` gives 0, 5 and 6.
        if (sides.size() > 1) ParseValue(sides[1], value);
        members.push_back({Trim(sides[0]), value++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : members) {
        // When members share a value, the first declared gives the name.
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return member.value;
    }
    return std::nullopt;
}
