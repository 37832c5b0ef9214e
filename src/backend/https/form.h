// The fields of a request's multipart form, the only body that the server reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// No fields for a body of another type; nothing for a form that is malformed or has more than `mostFields`.
std::optional<FormFields> ReadForm(std::string_view contentType, std::string_view body, size_t mostFields);

}  // namespace backend
