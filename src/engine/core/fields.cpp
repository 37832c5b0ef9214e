/*
 * Gathers a record's fields into a list through a visitor and makes class names readable.
 */
#include "engine/core/fields.h"

#include <cstdlib>

#include <cxxabi.h>

// `type` must describe a Record, as `fields` is null for the other kinds.
std::vector<Field> FieldsOf(void* record, const FieldType& type) {
    struct Collector final : FieldVisitor {
        void Visit(const Field& field) override { fields.push_back(field); }
        std::vector<Field> fields;
    } collector;
    type.fields(record, collector);
    return std::move(collector.fields);
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    // Demangling answers null on failure; the raw name then serves.
    const std::string name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}
