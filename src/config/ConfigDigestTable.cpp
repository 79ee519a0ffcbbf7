/*
 * Fills the map of expected digests from one JSON file and answers lookups by path. load()
 * replaces whatever was held and marks the table as loaded whether or not the file could be read.
 */
#include "config/ConfigDigestTable.h"

#include <nlohmann/json.hpp>

#include "config/ConfigTableReader.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

ConfigDigestTable confgMd5;

bool ConfigDigestTable::load(const std::string& name) {
    _entries.clear();
    _isModify = false;
    // Set before the read can fail: the loader calls load() only while this is unset, so a missing
    // digest file is tried once, not for every table.
    _loaded = true;
    auto text = platform::FileUtils::getInstance().readText(name);
    if (!text) {
        platform::Log::warning("configuration digests: {} not found; every table counts as changed", name);
        return false;
    }
    // Read as the tables are: the digests are read with every load.
    auto table = ConfigTableReader::read(*text, name, std::nullopt, /*splitText=*/false);
    if (!table || table->form() != ConfigTable::Form::Raw || !table->rawValue().is_object()) {
        platform::Log::warning("configuration digests: {} is not a JSON object", name);
        return false;
    }
    // The end hint only saves time when paths arrive in ascending order; any other order is still
    // stored correctly.
    for (const auto& [path, digest] : table->rawValue().get_ref<const platform::Json::object_t&>())
        if (digest.is_string()) _entries.emplace_hint(_entries.end(), path, digest.get_ref<const std::string&>());
    return true;
}

void ConfigDigestTable::reset() {
    _entries.clear();
    _isModify = false;
    _loaded = false;
}

std::optional<std::string> ConfigDigestTable::expected(const std::string& path) const {
    auto it = _entries.find(path);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}
