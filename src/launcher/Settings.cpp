#include "launcher/Settings.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace {

std::optional<std::string> fromEnvironment(std::string_view name) {
    std::string variable = std::string(Settings::ENV_PREFIX) + std::string(name);
    const char* value = std::getenv(variable.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> fromFile(std::string_view name) {
    auto& files = platform::FileUtils::getInstance();
    std::string path = files.getWritablePath() + std::string(Settings::FILE_NAME);
    if (!files.isFileExist(path)) return std::nullopt;
    auto text = files.readText(path);
    if (!text) return std::nullopt;
    platform::Json settings = platform::JsonReader::parse(*text, "settings: " + path).value_or(platform::Json());
    if (!settings.is_object()) {
        platform::Log::once("settings-file-malformed", "settings: {} is not a JSON object; it is ignored", path);
        return std::nullopt;
    }
    auto it = settings.find(std::string(name));
    if (it == settings.end()) return std::nullopt;
    if (!it->is_string()) {
        platform::Log::warning("settings: {} in {} is not a text; it is ignored", name, path);
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::string Settings::get(std::string_view name, std::string_view buildDefault, bool (*valid)(std::string_view)) {
    struct Source {
        const char* where;
        std::optional<std::string> value;
    };
    for (Source source : {Source{"the environment", fromEnvironment(name)}, Source{"the settings file", fromFile(name)}}) {
        if (!source.value) continue;
        if (valid && !valid(*source.value)) {
            platform::Log::warning("settings: {} from {} does not have the required form; it is ignored", name,
                                   source.where);
            continue;
        }
        return *source.value;
    }
    return std::string(buildDefault);
}

bool Settings::isGameKey(std::string_view value) {
    if (value.size() != 32) return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

bool Settings::isSaveFileKey(std::string_view value) {
    return value.size() == 2 && value[0] >= 'a' && value[0] <= 'z' && value[1] >= 'a' && value[1] <= 'z';
}

std::string Settings::gameKey() { return get("GAME_KEY", PETCLIENT_DEFAULT_GAME_KEY, &isGameKey); }

std::string Settings::saveFileKey() {
    return get("SAVE_FILE_KEY", PETCLIENT_DEFAULT_SAVE_FILE_KEY, &isSaveFileKey);
}

namespace {

std::optional<double> hoursOf(std::string_view value) {
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    double hours = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), hours);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (!(hours >= -12 && hours <= 14)) return std::nullopt;
    return hours;
}

}  // namespace

bool Settings::isUtcOffset(std::string_view value) { return hoursOf(value).has_value(); }

double Settings::serverUtcOffset() {
    return hoursOf(get("SERVER_UTC_OFFSET", PETCLIENT_DEFAULT_SERVER_UTC_OFFSET, &isUtcOffset)).value_or(0);
}
