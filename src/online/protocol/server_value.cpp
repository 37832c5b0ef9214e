/*
 * Parses an answer and reads its values by way of their text. A present value shares ownership of
 * the whole parsed document and points at its own node, so it may outlive the answer it came from.
 * Absent values can be looked into further, and throw once they are read.
 */
#include "online/protocol/server_value.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

std::optional<int64_t> ParseDecimal(std::string_view text) {
    text = Trim(text);
    int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects leftovers and overflow: "12a", "1.5" and an empty text give nothing.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

ServerValue ServerValue::Parse(std::string_view text) {
    try {
        return {std::make_shared<const Json>(ParseJson(text)), "answer"};
    } catch (const Error&) {
        return {};
    }
}

ServerValue ServerValue::operator[](std::string_view member) const {
    std::string key(member);
    // Keeps the name asked for, so an error names the last member of a chain:
    // ["user_data"]["nickname"] reports "nickname" even if "user_data" is what is absent.
    if (!IsObject() || !json->contains(key)) return {nullptr, std::move(key)};
    // The pointer refers to the member but keeps the whole document alive.
    return {{json, &json->at(key)}, key};
}

bool ServerValue::IsNull() const { return json && json->is_null(); }
bool ServerValue::IsObject() const { return json && json->is_object(); }
// An absent value throws here; text, numbers and null give false.
bool ServerValue::HasMembers() const { return Require().is_structured() && !json->empty(); }

const Json& ServerValue::Require() const {
    if (!json) throw RequestError("\"{}\" is missing", name);
    return *json;
}

std::string ServerValue::Text() const {
    if (Require().is_null()) return {};
    return json->is_string() ? json->get<std::string>() : PrintJson(*json);
}

std::optional<int> ServerValue::AsInt() const {
    const std::optional<int64_t> number = json ? ParseDecimal(Text()) : std::nullopt;
    // 5000000000 can be read by Long, but is nothing here.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

int ServerValue::Int() const {
    if (const std::optional<int> number = AsInt()) return *number;
    throw RequestError("\"{}\" is not an integer", name);
}

int64_t ServerValue::Long() const {
    if (const std::optional<int64_t> number = ParseDecimal(Text())) return *number;
    throw RequestError("\"{}\" is not an integer", name);
}

std::vector<ServerValue> ServerValue::Elements() const {
    if (!Require().is_array()) throw RequestError("\"{}\" is not a list", name);
    std::vector<ServerValue> elements;
    // Elements carry the list's name into error messages.
    for (const Json& element : *json) elements.push_back({{json, &element}, name});
    return elements;
}
