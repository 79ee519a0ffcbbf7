#pragma once
// The launcher's own JSON reader. It runs before the game's configuration loader exists
// and tests no checksums: it decodes texts and files, and indexes an array of rows by
// their id for the launcher's text table and channel file map.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ConfigTable.h"
#include "platform/core/Json.h"

class LauncherJson {
public:
    // The JSON text of `value`; nothing when it cannot be written (invalid UTF-8 text).
    static std::optional<std::string> encode(const platform::Json& value);
    // The value of `text`; nothing when it is not JSON.
    // While the debug level is above 1 both report a failure.
    static std::optional<platform::Json> decode(std::string_view text);
    // The decoded content of the file the search paths find for `path`; nothing when
    // there is no such file or it is not JSON.
    static std::optional<platform::Json> loadJsonFromFile(const std::string& path);
    // The file's content as a keyed table when it is a non-empty array and a key field is
    // known, else as a raw table of the content as it came. `key` empty: the first of
    // "id", "ID", "Id" that the first row has. A key value that reads as a number is that
    // number, except under the key field "name"; a row without a usable key is left out
    // and logged. Nothing when the file is missing or not JSON.
    static std::optional<ConfigTable> loadJsonConfig(const std::string& path, const std::string& key = "");
    // The JSON null marker.
    static platform::Json null();
};
