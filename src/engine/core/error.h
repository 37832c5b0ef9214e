// The exception for a failure that has a message worth showing: bad content, a bad option, a broken precondition.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// A shipped file is missing or malformed. The game cannot be trusted after that, and stops.
class ResourceError : public Error {
public:
    using Error::Error;
};
