/*
 * Turns values into single debug lines; the level is tested before any text is built, and every
 * line leaves through write.
 */
#include "engine/DebugLog.h"

#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "engine/TableHelper.h"
#include "platform/core/Log.h"

bool DebugLog::enabled() { return DebugLevel::get() > 0; }

void DebugLog::logt(const platform::Json& value) {
    if (!enabled()) return;
    // Null goes to the table dump with objects and arrays.
    if (value.is_structured() || value.is_null()) {
        write(TableHelper::tostring(value));
        return;
    }
    write(TableHelper::scalarText(value));
}

std::string DebugLog::join(const std::vector<TextArg>& args) {
    std::string line;
    for (size_t i = 0; i < args.size(); ++i) {
        // A single argument gets no tab.
        if (i > 0) line += '\t';
        line += TextFormat::format("%s", {args[i]});
    }
    return line;
}

void DebugLog::write(std::string_view line) { platform::Log::debug(line); }
