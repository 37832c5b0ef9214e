// The debug log. An error means a bug of ours and fails the tests and the driver;
// trouble from outside that was handled (a bad answer, a damaged save) is a warning.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Safe from any thread.
    static void Write(LogLevel level, std::string_view message);

    // The default sink: standard error, leaving out debug lines unless THIRDTOUCH_DEBUG is set.
    static void Print(LogLevel level, std::string_view message);

    // Where `Print` writes: standard error, or a copy of it while standard error itself is silenced.
    static void PrintTo(int descriptor);

    // Sends the log elsewhere and returns the sink that was in use.
    static Sink Redirect(Sink sink);

    // Logs, as an error, an exception that has ended `what`.
    static void Caught(std::string_view what, const std::exception& error);

    // Errors logged since the process started, and whether one of them was a `ResourceError`.
    static int ErrorCount();
    static bool HasResourceError();
};

// Runs `action`; an exception ends only that and is logged as an error.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Caught(what, error);
    }
}
