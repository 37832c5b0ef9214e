#include "backend/https/form.h"

#include <algorithm>
#include <cctype>

namespace backend {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsSameText(std::string_view a, std::string_view b) {
    // Most are written as the standard writes them, which a plain comparison tells at once.
    if (a == b) return true;
    // Names of headers and parameters are ASCII, which needs no locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The value of `name` among the parameters after a header's first ';', quoted or not; nothing when it is absent.
std::optional<std::string> Parameter(std::string_view header, std::string_view name) {
    for (size_t next = header.find(';'); next != header.npos;) {
        std::string_view rest = Trimmed(header.substr(next + 1));
        const size_t equals = rest.find('=');
        if (equals == rest.npos) return std::nullopt;
        const bool isWanted = IsSameText(Trimmed(rest.substr(0, equals)), name);
        rest = Trimmed(rest.substr(equals + 1));
        std::string value;
        size_t end = 0;
        if (rest.starts_with('"')) {
            for (end = 1; end < rest.size() && rest[end] != '"'; ++end) {
                if (rest[end] == '\\' && end + 1 < rest.size()) ++end;
                value += rest[end];
            }
            if (end == rest.size()) return std::nullopt;
            ++end;
        } else {
            end = std::min(rest.find(';'), rest.size());
            value = Trimmed(rest.substr(0, end));
        }
        if (isWanted) return value;
        const size_t after = rest.find(';', end);
        next = after == rest.npos ? header.npos : static_cast<size_t>(rest.data() + after - header.data());
    }
    return std::nullopt;
}

// The name in a part's head, which is its lines up to the empty one.
std::optional<std::string> PartName(std::string_view head) {
    while (!head.empty()) {
        const size_t end = std::min(head.find(kLineEnd), head.size());
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(std::min(end + kLineEnd.size(), head.size()));
        const size_t colon = line.find(':');
        if (colon == line.npos || !IsSameText(Trimmed(line.substr(0, colon)), "Content-Disposition")) continue;
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (!IsSameText(value.substr(0, value.find(';')), "form-data")) return std::nullopt;
        return Parameter(value, "name");
    }
    return std::nullopt;
}

}  // namespace

std::optional<FormFields> ReadForm(std::string_view contentType, std::string_view body, size_t mostFields) {
    if (!IsSameText(Trimmed(contentType.substr(0, contentType.find(';'))), "multipart/form-data")) return FormFields{};
    const std::optional<std::string> boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty()) return std::nullopt;
    const std::string delimiter = "\r\n--" + *boundary;

    // What comes before the first delimiter is no part; the delimiter's own line end may be the body's start.
    size_t at = body.starts_with(std::string_view(delimiter).substr(2)) ? delimiter.size() - 2 : body.find(delimiter);
    if (at == body.npos) return std::nullopt;
    if (at != delimiter.size() - 2) at += delimiter.size();
    FormFields fields;
    while (true) {
        const std::string_view rest = body.substr(at);
        if (rest.starts_with("--")) return fields;
        if (!rest.starts_with(kLineEnd) || fields.size() == mostFields) return std::nullopt;
        const size_t headEnd = rest.find("\r\n\r\n");
        const size_t dataEnd = rest.find(delimiter);
        if (headEnd == rest.npos || dataEnd == rest.npos || dataEnd < headEnd) return std::nullopt;
        std::optional<std::string> name = PartName(rest.substr(2, headEnd - 2 + 2));
        if (!name) return std::nullopt;
        fields.emplace_back(std::move(*name), rest.substr(headEnd + 4, dataEnd - headEnd - 4));
        at += dataEnd + delimiter.size();
    }
}

}  // namespace backend
