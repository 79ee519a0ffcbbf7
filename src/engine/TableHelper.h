#pragma once
// Small utilities on tables (JSON objects and arrays): finding a value, the emptiness
// test and the readable dump that `logt` prints. Arrays count their keys from 1, as the
// game's tables do.
#include <optional>
#include <string>

#include "platform/core/Json.h"

class TableHelper {
public:
    // A key whose value equals `value`: a text key of an object, or the position (from 1)
    // in an array; nothing when no entry holds it or `table` is no table.
    static std::optional<platform::Json> find(const platform::Json& table, const platform::Json& value);

    // True when `table` has no entries (null and any value that is not a table included).
    static bool tableIsEmpty(const platform::Json& table);

    // A readable dump: the table's identity, a line break, the indent and "{"; per entry
    // a line break, the indent plus two blanks, the key (["key"]= for texts, [key]= for
    // positions) and the value (texts in double quotes, tables dumped the same way one
    // level deeper, others as text); a line break, the indent and "}". Null logs
    // "logt的数据为空" and dumps an empty table. JSON values hold no cycles, so every dump ends.
    static std::string tostring(const platform::Json& table, const std::string& indent = {});

    // A value that is not a table as the game prints it: whole numbers without a
    // fraction, other numbers with up to 14 significant digits, "true"/"false", texts as
    // they stand and null as "nil".
    static std::string scalarText(const platform::Json& value);
};
