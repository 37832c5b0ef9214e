// Walks the columns of a row, to read or to write them. A column holds an integer, a float or a text; an enumeration
// is stored as its number unless the row asks for its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"

class ColumnVisitor {
public:
    virtual ~ColumnVisitor() = default;

    void operator()(std::string_view name, int& value) { Integer(name, value); }
    void operator()(std::string_view name, float& value) { Float(name, value); }
    void operator()(std::string_view name, std::string& value) { Text(name, value); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& value) { VisitEnum(name, value, false); }

    template <class Enum>
    void ByName(std::string_view name, Enum& value) { VisitEnum(name, value, true); }

protected:
    struct EnumColumn {
        bool isStoredByName;
        std::optional<int> (*parse)(std::string_view name);
        std::string_view (*name)(int value);
    };

    virtual void Integer(std::string_view name, int& value) = 0;
    virtual void Float(std::string_view name, float& value) = 0;
    virtual void Text(std::string_view name, std::string& value) = 0;
    // Visits the member in its stored form, as an integer or a text.
    virtual void Member(std::string_view name, int& value, const EnumColumn& column);

private:
    template <class Enum>
    void VisitEnum(std::string_view name, Enum& value, bool isStoredByName) {
        const auto parse = [](std::string_view text) -> std::optional<int> {
            const std::optional<Enum> member = ParseEnum<Enum>(text);
            return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
        };
        const auto nameOf = [](int number) { return EnumName(static_cast<Enum>(number)); };
        int number = static_cast<int>(value);
        Member(name, number, {isStoredByName, parse, nameOf});
        value = static_cast<Enum>(number);
    }
};

// The name of one of a series of columns.
inline std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }
