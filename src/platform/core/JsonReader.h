#pragma once
// The one way text from outside the program becomes a JSON value: server replies, the
// server list, tables and hot-updated tables, layouts, animation files, chat messages and
// the save file.
//
// A value nested deeper than a limit is refused while it is being read, before anything
// walks it: copying, dumping, comparing and masking a value all recurse once per level,
// so a short text of many brackets would otherwise overflow the stack of whoever touches
// it first. The refusal is one warning naming the source (or, for a caller that asks
// why, the caller's own line); the caller takes its usual path for text that is not JSON.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {

class JsonReader {
public:
    // Containers inside containers allowed by default: far beyond any reply or table the
    // game writes, far below what the stack can take.
    static constexpr size_t kDefaultDepth = 128;

    // The value of `text`, or nothing when it is not JSON or opens more than `maxDepth`
    // arrays and objects inside one another. `source` names the text in the log line.
    // `error`, when given, receives why there is no value, and the caller reports it: the
    // reader then logs nothing.
    static std::optional<Json> parse(std::string_view text, std::string_view source,
                                     size_t maxDepth = kDefaultDepth, std::string* error = nullptr);
};

}  // namespace platform
