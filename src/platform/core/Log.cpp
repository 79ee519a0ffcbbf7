/*
 * Passes lines at or above the minimum level to the installed sink, or to stderr when there is
 * none. The sink, the level and the keys already seen are function-local statics, so logging also
 * works during static initialisation. LogCapture puts itself in as the sink and restores the
 * earlier one when it goes.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <set>

namespace platform {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
LogLevel& minLevel() {
    static LogLevel l = LogLevel::Debug;
    return l;
}
// The transparent comparison lets find() take a string_view, so a repeated key builds no string.
std::set<std::string, std::less<>>& seen() {
    static std::set<std::string, std::less<>> s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (level < minLevel()) return;
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

bool Log::firstTime(std::string_view key) {
    if (seen().find(key) != seen().end()) return false;
    seen().emplace(key);
    return true;
}

void Log::once(std::string_view key, std::string_view text) {
    // The key is spent even when the minimum level drops the line.
    if (firstTime(key)) warning(text);
}

void Log::clearOnce() { seen().clear(); }

Log::Sink Log::setSink(Sink s) {
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void Log::setMinLevel(LogLevel level) { minLevel() = level; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must not move. Nested captures must end in
    // reverse order, as each restores the sink it found.
    _previous = Log::setSink([this](LogLevel, std::string_view text) { _lines.emplace_back(text); });
}

LogCapture::~LogCapture() { Log::setSink(std::move(_previous)); }

bool LogCapture::contains(std::string_view part) const { return count(part) > 0; }

size_t LogCapture::count(std::string_view part) const {
    size_t n = 0;
    for (auto& l : _lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
