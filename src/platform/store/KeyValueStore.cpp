/*
 * Keeps the table in step with its file: the constructor settles the path and loads once, lookups
 * read only the map in memory, and set() and remove() change the map and then save the whole of
 * it. Saving turns values into Base64, wraps them in a JSON object and enciphers the text if there
 * is a secret; loading undoes these steps in reverse. A failure at any loading step leaves the map
 * empty and sets the failure flag.
 */
#include "platform/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Xxtea.h"
#include "platform/fs/FileUtils.h"

namespace platform {
namespace {

// Values are kept in Base64 so that any bytes survive the JSON text of the file.
constexpr const char* kValuesField = "values";

// dump() throws on a string that is not valid UTF-8, so a trial dump serves as the test.
bool isValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& fileName, std::string secret) : _secret(std::move(secret)) {
    auto& files = FileUtils::getInstance();
    _path = FileUtils::isAbsolutePath(fileName) ? fileName : files.getWritablePath() + fileName;
    load();
}

void KeyValueStore::load() {
    auto& files = FileUtils::getInstance();
    // A missing file does not count as a failed load.
    if (!files.isFileExist(_path)) return;
    auto bytes = files.readBytes(_path);
    std::optional<std::string> text = bytes;
    if (text && !_secret.empty()) text = Xxtea::decrypt(*text, _secret);
    // Filled apart from _values, so one bad entry midway discards the whole file instead of
    // leaving half a table.
    std::map<std::string, std::string> values;
    bool ok = text.has_value();
    if (ok) {
        // Unparsable text becomes a JSON null, which fails the is_object() test below.
        auto doc = JsonReader::parse(*text, "store: " + _path).value_or(nlohmann::json());
        ok = doc.is_object() && doc.contains(kValuesField) && doc[kValuesField].is_object();
        if (ok) {
            for (const auto& [key, encoded] : doc[kValuesField].items()) {
                std::optional<std::string> value;
                if (encoded.is_string()) value = Base64::decode(encoded.get<std::string>());
                if (!value) {
                    ok = false;
                    break;
                }
                values.emplace(key, std::move(*value));
            }
        }
    }
    if (!ok) {
        _loadFailed = true;
        Log::warning("store: {} cannot be read; starting empty", _path);
        return;
    }
    _values = std::move(values);
}

bool KeyValueStore::save() {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : _values) values[key] = Base64::encode(value);
    nlohmann::json doc = {{kValuesField, std::move(values)}};
    std::string text = doc.dump();
    if (!_secret.empty()) text = Xxtea::encrypt(text, _secret);
    if (FileUtils::getInstance().writeFile(_path, text)) return true;
    Log::warning("store: {} was not written; the change lives until the end of the run", _path);
    return false;
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(_values.size());
    for (const auto& entry : _values) out.push_back(entry.first);
    return out;
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
    // Checked before the map changes: such a key would make dump() throw in this and later saves.
    if (!isValidUtf8(key)) return false;
    _values[key] = value;
    return save();
}

bool KeyValueStore::remove(const std::string& key) {
    // Erasing an absent key does nothing, but the file is still written, so false means only that
    // the write failed.
    _values.erase(key);
    return save();
}

}  // namespace platform
