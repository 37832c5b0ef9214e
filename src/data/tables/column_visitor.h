// Walks the columns of a row, to read or to write them. A column holds an integer, a float or a text; an enumeration
// is stored as its number unless the row asks for its name.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

class ColumnVisitor {
public:
    virtual ~ColumnVisitor() = default;

    void operator()(std::string_view name, int& value) { Integer(name, value); }
    void operator()(std::string_view name, float& value) { Float(name, value); }
    void operator()(std::string_view name, std::string& value) { Text(name, value); }

    template <NamedEnum Enum>
    void operator()(std::string_view name, Enum& value) {
        VisitEnum(name, value, false);
    }

    template <NamedEnum Enum>
    void ByName(std::string_view name, Enum& value) {
        VisitEnum(name, value, true);
    }

protected:
    virtual void Integer(std::string_view name, int& value) = 0;
    virtual void Float(std::string_view name, float& value) = 0;
    virtual void Text(std::string_view name, std::string& value) = 0;
    // Visits the member in its stored form, as an integer or a text.
    virtual void Member(std::string_view name, int& value, const EnumTable& members, bool isStoredByName);

private:
    template <NamedEnum Enum>
    void VisitEnum(std::string_view name, Enum& value, bool isStoredByName) {
        int number = ToInt(value);
        Member(name, number, EnumTableOf(value), isStoredByName);
        value = static_cast<Enum>(number);
    }
};

// The name of one of a series of columns.
inline std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}
