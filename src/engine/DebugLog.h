#pragma once
// The game's three logging calls. They print while the debug level (DebugLevel, which the
// launcher sets from its DEBUG value) is above 0 and do nothing at 0, so release builds pay
// only for the test of the level. Lines go to the program's log sink (stderr unless a test
// captures them).
//
// Callers never pass a password, token, signing key or signature.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TextFormat.h"
#include "platform/core/Json.h"

class DebugLog {
public:
    // Whether printing is on (the debug level above 0).
    static bool enabled();

    // The arguments as text, separated by tabs.
    template <class... A>
    static void log(A&&... args) {
        if (!enabled()) return;
        write(join(std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...}));
    }

    // A table as TableHelper::tostring dumps it; any other value as `log` prints it.
    static void logt(const platform::Json& value);

    // The printf-style formatted text. The format may come from data: a placeholder
    // without an argument is kept as written and nothing past the arguments is read.
    template <class... A>
    static void logf(std::string_view format, A&&... args) {
        if (!enabled()) return;
        write(TextFormat::format(format, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...}));
    }

private:
    static std::string join(const std::vector<TextArg>& args);
    static void write(std::string_view line);
};
