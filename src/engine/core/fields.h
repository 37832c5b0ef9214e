// One field list per class serves templates, cloning, table rows and JSON:
//
//     void Fields(FieldVisitor& field) { field("title", title); field("rewards", rewards); }
//
// A field is a value with a `ParseValue`, a `Ref`, a class with its own `Fields`, or an optional, pair, list or map
// of those. Visitors see each field through its `FieldType`, so they need not be templates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value_text.h"

class FieldVisitor;

// What can be done with a field of one C++ type. Only the operations of its kind are set.
struct FieldType {
    enum class Kind { Flag, Integer, Real, Enum, Text, Value, Reference, Record, Optional, List, Map };
    using ElementAction = std::function<void(std::string_view key, void* element)>;

    Kind kind;
    void (*copy)(void* to, const void* from) = nullptr;

    // Flag to Value. An enumeration prints as its number; `print` is null for a value without a `PrintValue`.
    void (*parse)(void* value, std::string_view text) = nullptr;
    std::string (*print)(const void* value) = nullptr;

    // Reference. `bind` answers false, and empties the reference, when the target is of another class.
    Tracked* (*target)(const void* value) = nullptr;
    bool (*bind)(void* value, Tracked* target) = nullptr;
    const std::type_info* targetClass = nullptr;

    // Record.
    void (*fields)(void* value, FieldVisitor& visitor) = nullptr;

    // Optional, List and Map. `add` makes element number `index` (a map's is `key`) and returns it.
    const FieldType& (*element)() = nullptr;
    void (*clear)(void* value) = nullptr;
    void* (*add)(void* value, size_t index, std::string_view key) = nullptr;
    void (*forEach)(void* value, const ElementAction& action) = nullptr;
};

struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool optional = false;
};

template <class T>
const FieldType& FieldTypeOf();

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // A reference listed this way must be bound by the template.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit({name, &value, &FieldTypeOf<T>()});
    }

    // A reference that a template may leave empty.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit({name, &value, &FieldTypeOf<T>(), true});
    }

    virtual void Visit(const Field& field) = 0;
};

// The fields of a record in their listed order. Names must be literals or otherwise outlive the list.
std::vector<Field> FieldsOf(void* record, const FieldType& type);

template <class Record>
std::vector<Field> FieldsOf(Record& record) {
    return FieldsOf(&record, FieldTypeOf<Record>());
}

// A class's name as written in the code, without its namespace.
std::string ClassName(const std::type_info& type);

#include "engine/core/field_types.h"
