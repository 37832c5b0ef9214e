// Enumerations that know their members' names. `NAMED_ENUM(eSize, Small, Large = 5, Max);` declares the scoped
// enumeration and its one name table together; inside a class write `NESTED_ENUM`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    // `members` is the text between the enumeration's braces; values are plain integers.
    EnumTable(std::string_view name, std::string_view members);

    std::string_view Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> Find(std::string_view memberName) const;

private:
    std::string_view name;
    std::vector<Member> members;
};

#define ENUM_WITH_TABLE(linkage, Name, ...)                       \
    enum class Name { __VA_ARGS__ };                              \
    [[maybe_unused]] linkage const EnumTable& EnumTableOf(Name) { \
        static const EnumTable table(#Name, #__VA_ARGS__);        \
        return table;                                             \
    }                                                             \
    static_assert(true)
#define NAMED_ENUM(Name, ...) ENUM_WITH_TABLE(inline, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENUM_WITH_TABLE(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// The member's name, or the number for a value that has no member.
template <NamedEnum E>
std::string NameOf(E value) {
    return EnumTableOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member in declaration order, leaving out `Max`.
template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) {
        if (member.name != "Max") values.push_back(static_cast<E>(member.value));
    }
    return values;
}
