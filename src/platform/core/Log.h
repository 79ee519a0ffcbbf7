#pragma once
// The one log sink of the program. Lines go to stderr unless a sink is installed
// (tests capture lines this way). Callers never pass secrets here.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Formatted lines: `Log::warning("http: cannot create {}", path)`. The prefix before the
    // first colon names the facility that speaks.
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Logs the text only the first time this key is seen (for example a missing file
    // asked for every frame).
    static void once(std::string_view key, std::string_view text);
    // The formatted form; the text is only built the first time.
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static void once(std::string_view key, fmt::format_string<Args...> format, Args&&... args) {
        if (firstTime(key)) write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    static void clearOnce();

    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
    // Lines below this level are dropped.
    static void setMinLevel(LogLevel level);

private:
    // True the first time the key is seen; remembers it.
    static bool firstTime(std::string_view key);
};

// Collects log lines while it lives; used by tests to assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view part) const;
    size_t count(std::string_view part) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

}  // namespace platform
