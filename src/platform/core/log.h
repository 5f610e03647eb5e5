#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The process's log. It goes to standard error unless a `Log::Capture` is alive. Safe from any thread.
namespace hm::Log {

/// An error is a fault in the program or its content, never something that a player or a network can cause.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a broken invariant and ends the process.
[[noreturn]] void Fatal(std::string_view message);

/// Takes over the log while it lives. Of several, the newest gets the messages.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink sink_;
};

}  // namespace hm::Log
