// Records to and from JSON through their field lists. Members keep their listed order, enumerations are numbers,
// maps are objects and an empty optional is null. Include <nlohmann/json.hpp> only where a `Json` is taken apart.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/fields.h"

using Json = nlohmann::ordered_json;

// Throws `Error` for a text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

// Compact, with any broken UTF-8 replaced.
std::string PrintJson(const Json& json);
// The same at the end of `out`.
void AppendJson(std::string& out, const Json& json);
// A JSON string of `text` at the end of `out`, with any broken UTF-8 replaced, for answers written as text.
void AppendJsonString(std::string& out, std::string_view text);

Json WriteJson(const void* value, const FieldType& type);
std::string WriteJsonText(const void* value, const FieldType& type);

// Missing members keep their value and unknown ones are ignored; null empties a text, list, map or optional.
// Throws `Error`, naming the member, for a value of the wrong type.
void ReadJson(const Json& json, void* value, const FieldType& type);
void ReadJsonText(std::string_view text, void* value, const FieldType& type);

template <class T>
std::string ToJson(const T& value) {
    return WriteJsonText(&value, FieldTypeOf<T>());
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonText(text, &value, FieldTypeOf<T>());
    return value;
}

template <class T>
void ReadJson(const Json& json, T& value) {
    ReadJson(json, &value, FieldTypeOf<T>());
}
