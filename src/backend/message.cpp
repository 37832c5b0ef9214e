/*
 * Looks up a request's fields and checks them before a handler uses them. Absent, empty, overlong
 * and malformed values all end in the same `Refusal`, so callers need no checks of their own.
 */
#include "backend/message.h"

#include <algorithm>
#include <charconv>

namespace backend {

bool Request::Has(std::string_view name) const {
    return std::any_of(fields.begin(), fields.end(), [name](const auto& field) { return field.first == name; });
}

const std::string& Request::Text(std::string_view name, size_t maxBytes) const {
    for (const auto& [fieldName, value] : fields) {
        // An unfit field is passed over, so a later one of the same name can still answer.
        if (fieldName == name && !value.empty() && value.size() <= maxBytes) return value;
    }
    throw Refusal{Code::BadRequest};
}

int64_t Request::Integer(std::string_view name, int64_t min, int64_t max) const {
    return IntegerIn(Text(name), min, max);
}

int64_t IntegerIn(std::string_view text, int64_t min, int64_t max) {
    int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12a" stops before the end and a number beyond 64 bits sets `fault`; both are refused.
    const bool isInteger = fault == std::errc() && end == text.data() + text.size();
    if (!isInteger || number < min || number > max) throw Refusal{Code::BadRequest};
    return number;
}

}  // namespace backend
