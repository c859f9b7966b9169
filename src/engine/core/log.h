#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace fenwold {

/// The log, on standard error. For a text that is not a format, write `Log::Info("{}", text)`.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Tap = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(Level level, std::string_view line);

    /// Error lines written since the program started.
    static int ErrorCount();

    /// Sends the lines to `tap` instead of standard error, until it is replaced by an empty one.
    static void Redirect(Tap tap);
    /// For a tap that passes lines on.
    static void WriteToConsole(Level level, std::string_view line);
};

/// The engine calls into the game through this, so that one failing callback does not end the frame.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    }
}

}  // namespace fenwold
