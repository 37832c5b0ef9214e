// A value in one of the game server's answers. Values are read through their text, so 5 and "5" are alike and null is
// empty; reading one that is absent, or is not what was asked for, throws a `RequestError`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/json.h"

// A request that cannot be built, or an answer that cannot be read: trouble from outside, not a bug.
class RequestError : public Error {
public:
    using Error::Error;
};

class ServerValue {
public:
    // An absent value.
    ServerValue() = default;
    // Absent when the text is not JSON.
    static ServerValue Parse(std::string_view text);

    // Absent unless this is an object with that member.
    ServerValue operator[](std::string_view member) const;

    bool Exists() const { return json != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    // An object or an array that is not empty.
    bool HasMembers() const;

    // A string as it is; anything else as JSON.
    std::string Text() const;
    int Int() const;
    int64_t Long() const;
    // Nothing where `Int` would throw.
    std::optional<int> AsInt() const;
    std::vector<ServerValue> Elements() const;

private:
    ServerValue(std::shared_ptr<const Json> json, std::string name) : json(std::move(json)), name(std::move(name)) {}
    const Json& Require() const;

    std::shared_ptr<const Json> json;
    std::string name = "answer";
};

// The whole text, blanks around it aside, as a decimal integer.
std::optional<int64_t> ParseDecimal(std::string_view text);
