#include "config/ConfigDigestTable.h"

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

ConfigDigestTable confgMd5;

bool ConfigDigestTable::load(const std::string& name) {
    _entries.clear();
    _isModify = false;
    _loaded = true;
    auto text = platform::FileUtils::getInstance().readText(name);
    if (!text) {
        platform::Log::warning("configuration digests: {} not found; every table counts as changed", name);
        return false;
    }
    auto value = platform::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) {
        platform::Log::warning("configuration digests: {} is not a JSON object", name);
        return false;
    }
    for (auto& [path, digest] : value.items())
        if (digest.is_string()) _entries[path] = digest.get<std::string>();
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
