#include "config/ConfigLoader.h"

#include <nlohmann/json.hpp>

#include "config/ConfigDigestTable.h"
#include "config/GlobalConstants.h"
#include "config/PlayerFacts.h"
#include "engine/DebugLog.h"
#include "engine/ProtectedNumber.h"
#include "launcher/PlatformDefaults.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/fs/FileUtils.h"

using platform::Json;

namespace {

struct ConfigTextState {
    bool loaded = false;
    std::optional<ConfigTable> table;
};

ConfigTextState& configText() {
    static ConfigTextState state;
    return state;
}

// A platform or channel name is used as one folder of a path; one that could leave its
// folder is not used.
bool usableFolderName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

void protectForceFields(Json& row) {
    if (!row.is_object()) return;
    for (auto field : ACTIVESKILL_FORCE) {
        auto it = row.find(std::string(field));
        if (it == row.end() || !it->is_array() || it->empty()) continue;
        Json& first = (*it)[0];
        if (first.is_number()) first = SN(first.get<double>()).toJson();
    }
}

std::optional<ConfigKey> rowKey(const Json& row, const std::string& keyField) {
    auto it = row.find(keyField);
    if (it == row.end()) return std::nullopt;
    return ConfigKey::fromJson(*it, /*textStaysText=*/keyField == "name");
}

void resolveTextFields(Json& row, const std::vector<std::string>& textFields) {
    for (const auto& field : textFields) {
        auto it = row.find(field);
        if (it == row.end()) continue;
        if (!it->is_string() && !it->is_number()) continue;
        *it = ConfigLoader::splitConfigText(*it);
    }
}

}  // namespace

std::string ConfigLoader::expandLineBreaks(std::string text) {
    if (text.find("\\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ConfigLoader::digestKey(const std::string& path) {
    std::string platformName(g_PlatformName);
    std::string channel(g_ChannelID);
    if (auto facts = PlayerFacts::current()) {
        platformName = facts->platformName().value_or(platformName);
        channel = facts->channel().value_or(channel);
    }
    if (!usableFolderName(platformName)) return path;
    auto& files = platform::FileUtils::getInstance();
    if (usableFolderName(channel)) {
        std::string withChannel = "mo/" + platformName + "/" + channel + "/" + path;
        if (files.isFileExist(withChannel)) return withChannel;
    }
    std::string withPlatform = "mo/" + platformName + "/" + path;
    if (files.isFileExist(withPlatform)) return withPlatform;
    return path;
}

std::optional<Json> ConfigLoader::loadJsonFromFile(const std::string& path) {
    auto& files = platform::FileUtils::getInstance();
    std::string bytes = files.readBytes(path).value_or(std::string());

    std::optional<Json> decoded;
    if (!bytes.empty()) {
        Json value = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
        if (!value.is_discarded()) decoded = std::move(value);
    }

    if (!confgMd5.isLoaded()) confgMd5.load();
    std::string digest = platform::Md5::hex(bytes);
    std::string key = digestKey(path);
    auto expected = confgMd5.expected(key);
    if (!expected || *expected != digest) {
        confgMd5.setModify();
        DebugLog::log(fmt::format("error {}", std::string(72, '+')), key, expected.value_or("nil"), digest);
    }
    return decoded;
}

std::optional<ConfigTable> ConfigLoader::loadJsonConfig(const std::string& path,
                                                        const std::optional<std::string>& key, bool splitText) {
    auto decoded = loadJsonFromFile(path);
    if (!decoded) return std::nullopt;

    std::optional<ConfigTable> table;
    if (decoded->is_array() && !decoded->empty()) {
        const Json& first = decoded->front();
        std::optional<std::string> keyField = key;
        if (!keyField && first.is_object()) {
            for (const char* candidate : {"id", "ID", "Id"}) {
                if (first.contains(candidate)) {
                    keyField = candidate;
                    break;
                }
            }
        }
        std::vector<std::string> textFields;
        if (splitText && first.is_object()) {
            for (auto& [name, value] : first.items())
                if (value.is_string()) textFields.push_back(name);
        }

        if (keyField) {
            table = ConfigTable::keyed(*keyField);
            size_t skipped = 0;
            for (auto& row : *decoded) {
                std::optional<ConfigKey> k = row.is_object() ? rowKey(row, *keyField) : std::nullopt;
                if (!k) {
                    ++skipped;  // a row without a usable key cannot be found; it is left out
                    continue;
                }
                if (splitText) resolveTextFields(row, textFields);
                table->put(*k, std::move(row));
            }
            if (skipped)
                DebugLog::log(fmt::format("{}: {} row(s) without the key field \"{}\" left out", path, skipped, *keyField));
        } else {
            table = ConfigTable::list();
            for (auto& row : *decoded) {
                if (splitText && row.is_object()) resolveTextFields(row, textFields);
                table->append(std::move(row));
            }
        }
    } else {
        table = ConfigTable::raw(std::move(*decoded));
    }

    table->forEachRow([](Json& row) { protectForceFields(row); });
    return table;
}

Json ConfigLoader::splitConfigText(const Json& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number()) {
        text = value.is_number_unsigned()  ? std::to_string(value.get<uint64_t>())
               : value.is_number_integer() ? std::to_string(value.get<int64_t>())
                                           : TextFormat::numberText(value.get<double>());
    } else {
        return value;
    }
    // Only a value with a digit can name a text; most fields are words and go unchanged.
    if (text.find_first_of("0123456789") == std::string::npos) return value;

    std::string joined;
    bool found = false;
    size_t start = 0;
    while (true) {
        size_t plus = text.find('+', start);
        std::string_view piece(text.data() + start, (plus == std::string::npos ? text.size() : plus) - start);
        if (auto number = TextFormat::readNumber(piece)) {
            if (auto resolved = getConfigTextByID(*number)) {
                joined += *resolved;
                found = true;
            }
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return found ? Json(joined) : value;
}

std::optional<std::string> ConfigLoader::getConfigTextByID(double id, const std::vector<TextArg>& args) {
    auto& state = configText();
    if (!state.loaded) {
        // Read once: a missing text table is not read again for every text field.
        state.loaded = true;
        state.table = loadJsonConfig(CONFIG_TEXT_FILE, std::nullopt, /*splitText=*/false);
    }
    if (!state.table) return std::nullopt;
    const Json* row = state.table->findById(ConfigKey::fromNumber(id));
    if (!row || !row->is_object()) return std::nullopt;
    auto it = row->find("value");
    if (it == row->end()) return std::nullopt;
    std::string text;
    if (it->is_string()) {
        text = it->get<std::string>();
    } else if (it->is_number()) {
        text = TextFormat::numberText(it->get<double>());
    } else {
        return std::nullopt;
    }
    text = expandLineBreaks(std::move(text));
    if (!args.empty()) text = TextFormat::format(text, args);
    return text;
}

void ConfigLoader::ChangeTextID(Json& table) {
    if (!table.is_structured()) return;
    for (auto& entry : table) {
        if (entry.is_string()) {
            entry = splitConfigText(entry);
        } else if (entry.is_structured()) {
            ChangeTextID(entry);
        }
    }
}

const ConfigTable* ConfigLoader::configTextNode() {
    auto& state = configText();
    return state.table ? &*state.table : nullptr;
}

void ConfigLoader::resetConfigTextNode() {
    auto& state = configText();
    state.loaded = false;
    state.table.reset();
}
