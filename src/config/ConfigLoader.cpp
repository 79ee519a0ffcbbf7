/*
 * Turns the bytes of a configuration file into JSON or a table, and replaces configuration text
 * ids in values by their texts. Both loading methods go through readTested(), which compares the
 * digest of the bytes with `confgMd5` and then hands the bytes on whatever the outcome. The text
 * table is one shared state, itself read through loadJsonConfig() on the first lookup that needs
 * it. resetConfigTextNode() drops that state, so the next lookup reads the file again.
 */
#include "config/ConfigLoader.h"

#include <nlohmann/json.hpp>

#include "config/ConfigDigestTable.h"
#include "config/ConfigTableReader.h"
#include "config/PlayerFacts.h"
#include "engine/DebugLog.h"
#include "launcher/PlatformDefaults.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/fs/FileUtils.h"

using platform::Json;

namespace {

// `loaded` without a `table` means the read was tried and gave nothing.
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

// The bytes of the file (empty when it is missing), once their digest has been tested.
std::string readTested(const std::string& path) {
    // A missing file goes on as empty text and still takes part in the digest test; the callers
    // then turn empty bytes into no result.
    std::string bytes = platform::FileUtils::getInstance().readBytes(path).value_or(std::string());
    // load() clears the modify flag, so it has to run before setModify() below, or the mark of
    // this file would be lost.
    if (!confgMd5.isLoaded()) confgMd5.load();
    std::string digest = platform::Md5::hex(bytes);
    std::string key = ConfigLoader::digestKey(path);
    auto expected = confgMd5.expected(key);
    if (!expected || *expected != digest) {
        confgMd5.setModify();
        DebugLog::log(fmt::format("error {}", std::string(72, '+')), key, expected.value_or("nil"), digest);
    }
    return bytes;
}

// The configuration text table, read on first use: a missing table is not read again for
// every text field.
const ConfigTable* configTexts() {
    auto& state = configText();
    if (!state.loaded) {
        // Set before the read, so that a failed one is remembered too. The texts of this table are
        // not split, since resolving them would need the very table being read.
        state.loaded = true;
        state.table = ConfigLoader::loadJsonConfig(ConfigLoader::CONFIG_TEXT_FILE, std::nullopt, /*splitText=*/false);
    }
    return state.table ? &*state.table : nullptr;
}

// Appends the configuration text of `id`, with its written "\n" as line breaks; false when
// the id has no text.
bool appendConfigText(const ConfigKey& id, std::string& out) {
    const ConfigTable* texts = configTexts();
    if (!texts) return false;
    const Json* row = texts->findById(id);
    if (!row || !row->is_object()) return false;
    auto it = row->find("value");
    if (it == row->end()) return false;
    if (it->is_number()) {
        out += TextFormat::numberText(it->get<double>());
        return true;
    }
    if (!it->is_string()) return false;
    const auto& text = it->get_ref<const std::string&>();
    if (text.find("\\n") == std::string::npos) {
        out += text;
    } else {
        out += ConfigLoader::expandLineBreaks(text);
    }
    return true;
}

// The key a piece of a text field names, if it reads as a number. Most pieces are plain
// digits, read here without going through a double.
std::optional<ConfigKey> pieceKey(std::string_view piece) {
    // Fifteen digits stay below 2^53, so the whole number built here equals what a double would
    // hold and cannot overflow. "12" runs 0, 1, 12. Longer pieces, signs and fractions go through
    // readNumber().
    if (!piece.empty() && piece.size() <= 15) {
        int64_t whole = 0;
        bool digits = true;
        for (char c : piece) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            whole = whole * 10 + (c - '0');
        }
        if (digits) return ConfigKey(whole);
    }
    if (auto number = TextFormat::readNumber(piece)) return ConfigKey::fromNumber(*number);
    return std::nullopt;
}

// The texts of a value: a text, or a number read as its text; nothing for other values.
std::optional<std::string> joinedConfigTextsOf(const Json& value) {
    if (value.is_string()) return ConfigLoader::splitConfigTextOf(value.get_ref<const std::string&>());
    if (!value.is_number()) return std::nullopt;
    // Whole numbers are written from their own integer type, because a double would lose the last
    // digits of an id beyond 2^53.
    return ConfigLoader::splitConfigTextOf(value.is_number_unsigned()  ? std::to_string(value.get<uint64_t>())
                                           : value.is_number_integer() ? std::to_string(value.get<int64_t>())
                                                                       : TextFormat::numberText(value.get<double>()));
}

}  // namespace

std::string ConfigLoader::expandLineBreaks(std::string text) {
    if (text.find("\\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text or stands before another letter is copied as it is. The
        // four characters a, \, n, b come out as three.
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
    // The built-in names stand until PlayerFacts supplies its own; each of the two is replaced
    // separately.
    std::string platformName(g_PlatformName);
    std::string channel(g_ChannelID);
    if (auto facts = PlayerFacts::current()) {
        platformName = facts->platformName().value_or(platformName);
        channel = facts->channel().value_or(channel);
    }
    // Without a usable platform name neither override path can be formed. An unusable channel
    // rules out only the deeper one, and the platform folder is still tried.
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
    std::string bytes = readTested(path);
    if (bytes.empty()) return std::nullopt;
    return platform::JsonReader::parse(bytes, path);
}

std::optional<ConfigTable> ConfigLoader::loadJsonConfig(const std::string& path,
                                                        const std::optional<std::string>& key, bool splitText) {
    std::string bytes = readTested(path);
    if (bytes.empty()) return std::nullopt;
    return ConfigTableReader::read(bytes, path, key, splitText);
}

Json ConfigLoader::splitConfigText(const Json& value) {
    auto joined = joinedConfigTextsOf(value);
    return joined ? Json(std::move(*joined)) : value;
}

// A number that names a text turns into a string here, so the type of the value can change.
void ConfigLoader::resolveConfigText(Json& value) {
    auto joined = joinedConfigTextsOf(value);
    if (!joined) return;
    if (value.is_string()) {
        value.get_ref<std::string&>() = std::move(*joined);  // the value keeps its own string
    } else {
        value = std::move(*joined);
    }
}

// For "12+abc+7" the pieces 12 and 7 are looked up and their texts joined without the "+", while
// "abc" is dropped. If neither has a text, nothing is returned and the caller keeps the whole
// original value.
std::optional<std::string> ConfigLoader::splitConfigTextOf(std::string_view text) {
    // Only a value with a digit can name a text; most fields are words and go unchanged.
    if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    std::string joined;
    bool found = false;
    size_t start = 0;
    while (true) {
        size_t plus = text.find('+', start);
        std::string_view piece = text.substr(start, (plus == std::string_view::npos ? text.size() : plus) - start);
        // The call stands to the left of `||` so that it runs for every numeric piece; the other
        // way round, the first text found would keep all later ones from being appended.
        if (auto key = pieceKey(piece)) found = appendConfigText(*key, joined) || found;
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    if (!found) return std::nullopt;
    return joined;
}

bool ConfigLoader::configTextsRead() { return configText().loaded; }

std::optional<std::string> ConfigLoader::getConfigTextByID(double id, const std::vector<TextArg>& args) {
    const ConfigTable* texts = configTexts();
    if (!texts) return std::nullopt;
    const Json* row = texts->findById(ConfigKey::fromNumber(id));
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
    // Line breaks are expanded before the arguments go in, so a backslash and "n" inside an
    // argument stay as they were passed.
    text = expandLineBreaks(std::move(text));
    if (!args.empty()) text = TextFormat::format(text, args);
    return text;
}

// Only strings are resolved: a number inside the table stays a number even when a text has that
// id, unlike in resolveConfigText(). Object keys are not touched, and a bare string passed as the
// whole table is left alone.
void ConfigLoader::ChangeTextID(Json& table) {
    if (!table.is_structured()) return;
    for (auto& entry : table) {
        if (entry.is_string()) {
            resolveConfigText(entry);
        } else if (entry.is_structured()) {
            ChangeTextID(entry);
        }
    }
}

// Looks at the shared state without starting a read, unlike configTexts().
const ConfigTable* ConfigLoader::configTextNode() {
    auto& state = configText();
    return state.table ? &*state.table : nullptr;
}

void ConfigLoader::resetConfigTextNode() {
    auto& state = configText();
    state.loaded = false;
    state.table.reset();
}
