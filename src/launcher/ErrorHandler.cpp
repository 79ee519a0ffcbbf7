/*
 * Keeps an exception from leaving a frame: the guard catches it, logs its message with a readable
 * stack trace and reports failure through its return value.
 */
#include "launcher/ErrorHandler.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/core/Log.h"

namespace {

// "binary(_ZN3fooEv+0x12) [0x...]" with the symbol demangled where it can be.
std::string readable(const char* line) {
    std::string text(line);
    size_t open = text.find('('), plus = text.find('+', open == std::string::npos ? 0 : open);
    // A line without a symbol name, such as "app(+0x12)", is returned as it stands.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return text;
    // For "app(_Z3foov+0x12)" `open` is 3 and `plus` 11, so 7 characters are taken and the result
    // is "app(foo()+0x12)".
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !name) return text;
    return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

}  // namespace

std::vector<std::string> ErrorHandler::stackTrace() {
    void* frames[64];
    int count = ::backtrace(frames, 64);
    std::vector<std::string> out;
    // The array and its strings are one malloc block, so a single free releases all; `readable`
    // copies each line before that.
    std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    if (!symbols) return out;
    for (int i = 1; i < count; ++i) out.push_back(readable(symbols.get()[i]));
    return out;
}

void ErrorHandler::trackback(std::string_view message) {
    platform::Log::error(DASHES);
    platform::Log::error("ERROR: {}", message);
    for (const std::string& line : stackTrace()) platform::Log::error(line);
    platform::Log::error(DASHES);
}

bool ErrorHandler::runFrameGuarded(const std::function<void()>& frame) {
    try {
        frame();
        return true;
    } catch (const std::exception& e) {
        trackback(e.what());
    } catch (...) {
        trackback("an exception that is not a std::exception");
    }
    return false;
}
