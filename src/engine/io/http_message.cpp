/*
 * Cuts an address into host and path, finds response headers, and percent-encodes form fields.
 * Host and path are views into the request's url, or a literal "/", so they must not outlive that
 * string.
 */
#include "engine/io/http_message.h"

#include <fmt/core.h>

#include "engine/core/utf8.h"

namespace {

std::string_view AfterScheme(std::string_view url) {
    const size_t mark = url.find("://");
    return mark == url.npos ? url : url.substr(mark + 3);
}

std::string Escape(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        // Goes byte by byte, so "é" in UTF-8 becomes "%C3%A9"; the cast keeps a byte above 127
        // from printing as a negative number where char is signed.
        if (kPlain.find(byte) != kPlain.npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

}  // namespace

std::string_view HttpRequest::Host() const {
    const std::string_view rest = AfterScheme(url);
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::string_view HttpRequest::Path() const {
    const std::string_view rest = AfterScheme(url).substr(Host().size());
    // "example.org?x=1" has no path, which leaves "?x=1" here and gives "/".
    return rest.starts_with('/') ? rest.substr(0, rest.find_first_of("?#")) : "/";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpField& header : headers)
        if (ToLower(header.name) == ToLower(name)) return header.value;
    return std::nullopt;
}

std::string UrlEncode(const std::vector<HttpField>& fields) {
    std::string text;
    for (const HttpField& field : fields)
        text += (text.empty() ? "" : "&") + Escape(field.name) + "=" + Escape(field.value);
    return text;
}
