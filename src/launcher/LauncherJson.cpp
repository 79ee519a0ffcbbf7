/*
 * Turns JSON text and files into values or tables for the launcher, and reports a failure as an
 * empty result, not as an exception. A table load reads the file's text, passes it through
 * decode(), then either wraps the content raw or moves its rows one by one into a keyed table.
 * Nothing is kept between calls.
 */
#include "launcher/LauncherJson.h"

#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "launcher/LauncherConfig.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

using platform::Json;

std::optional<std::string> LauncherJson::encode(const Json& value) {
    try {
        return value.dump();
    } catch (const std::exception& e) {
        if (DebugLevel::get() > 1)
            platform::Log::warning("json.encode() - encoding failed: {}", e.what());
        return std::nullopt;
    }
}

std::optional<Json> LauncherJson::decode(std::string_view text) {
    std::string error;
    auto value = platform::JsonReader::parse(text, "json.decode()", platform::JsonReader::kDefaultDepth, &error);
    // The refusal of too deep a nesting is recognised by how the parser's error text starts, so
    // this test depends on that wording.
    if (!value && error.rfind("nested deeper", 0) == 0)
        platform::Log::warning("json.decode(): refused, {}", error);  // said whatever the debug level
    else if (!value && DebugLevel::get() > 1)
        platform::Log::warning("json.decode() - decoding failed: {}", error);
    return value;
}

std::optional<Json> LauncherJson::loadJsonFromFile(const std::string& path) {
    auto text = platform::FileUtils::getInstance().readText(path);
    if (!text) return std::nullopt;
    return decode(*text);
}

std::optional<ConfigTable> LauncherJson::loadJsonConfig(const std::string& path, const std::string& key) {
    auto content = loadJsonFromFile(path);
    if (!content) return std::nullopt;
    std::string keyField = key;
    // A caller's own key skips this search. When the first row holds "ID" but no "id", the key
    // field becomes "ID" for all rows.
    if (keyField.empty() && content->is_array() && !content->empty() && content->front().is_object()) {
        const Json& first = content->front();
        for (const char* candidate : {"id", "ID", "Id"}) {
            if (first.contains(candidate)) {
                keyField = candidate;
                break;
            }
        }
    }
    if (!content->is_array() || content->empty() || keyField.empty()) return ConfigTable::raw(std::move(*content));
    ConfigTable table = ConfigTable::keyed(keyField);
    for (size_t i = 0; i < content->size(); ++i) {
        Json& row = (*content)[i];
        // `value` points into `row`, so the key is worked out before the row is moved into the
        // table.
        const Json* value = platform::JsonField::find(row, keyField);
        auto rowKey = value ? ConfigKey::fromJson(*value, /*textStaysText=*/keyField == "name") : std::nullopt;
        if (!rowKey) {
            platform::Log::warning("launcher table: row {} has no {}", i + 1, keyField);
            continue;
        }
        table.put(*rowKey, std::move(row));
    }
    return table;
}

Json LauncherJson::null() { return Json(nullptr); }
