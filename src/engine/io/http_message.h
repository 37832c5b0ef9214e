// An HTTP request and its answer as plain values. A form stays a list of fields until a transport sends it,
// so a server in the same process, or a test, reads it without decoding anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A header or a form field.
struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

struct HttpRequest {
    enum class Kind { Get, FormPost, MultipartPost };

    // The parts of the address: "example.org:8443" and "/user/info" (without a query).
    std::string_view Host() const;
    std::string_view Path() const;

    Kind kind = Kind::Get;
    std::string url;
    std::vector<HttpField> form;
    std::vector<HttpField> headers;
    // For the whole exchange, in real time.
    float timeoutSeconds = 30;
};

struct HttpResponse {
    static HttpResponse Failure(std::string reason) { return {.failure = std::move(reason)}; }

    // An answer arrived whole, and its status is not an error.
    bool Succeeded() const { return status >= 200 && status < 300; }
    // The name's letter case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    // 0 when no answer arrived; `failure` then says why.
    int status = 0;
    std::string body;
    std::vector<HttpField> headers;
    std::string failure;
};

// "a=1&b=x%20y": the body of a simple form, or the query of an address.
std::string UrlEncode(const std::vector<HttpField>& fields);
