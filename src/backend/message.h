// A request to the game server and its answer, as they are between a door and the handler. The request's fields come
// from outside: they are only handed out checked, and one that is missing or out of bounds refuses the request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

// An answer's "result_code".
enum class Code {
    NewAccount = 2,
    Ok = 1,
    NicknameTaken = -2,
    NicknameForbidden = -3,
    RoundClosed = -3,
    NotFound = -4,
    BadProof = -5,
    BadRequest = -9,
    Banned = -11,
    DeletionPending = -19,
    BadToken = -21,
};

// Thrown to answer with a negative code. Whatever the request wrote is undone.
struct Refusal {
    Code code;
    // Further members of the answer.
    std::vector<std::pair<std::string, int64_t>> details;
    int httpStatus = 200;
};

struct Request {
    static constexpr size_t kShortText = 128;

    bool Has(std::string_view name) const;
    // Never empty.
    const std::string& Text(std::string_view name, size_t maxBytes = kShortText) const;
    int64_t Integer(std::string_view name, int64_t min, int64_t max) const;

    // Without the leading slash.
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    // Who sent it, as the limits count them; empty inside the game.
    std::string address;
};

struct Response {
    std::string_view Body() const { return std::string_view(body).substr(bodyAt); }

    int status = 200;
    // The answer's body is what follows `bodyAt`. What comes before it is room, into which the door writes the answer's
    // head, so that the two go out together and the body is never copied.
    std::string body;
    size_t bodyAt = 0;
    std::string contentType = "application/json";
    // The server's time, as the "date" header has it.
    std::string date;
    // The door holds the answer back for this long.
    double delaySeconds = 0;
};

// Refuses the request unless the whole text is a decimal integer from `min` to `max`.
int64_t IntegerIn(std::string_view text, int64_t min, int64_t max);

}  // namespace backend
