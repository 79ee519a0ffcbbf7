#include "launcher/LauncherConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "launcher/LauncherJson.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

LauncherConfig g_launcherConfig;

namespace {

// The weights of version pieces 2, 3 and 4.
constexpr int64_t kVersionWeights[] = {10'000'000, 100'000, 1};

// A version piece as a whole decimal number; nothing for anything else (an empty piece
// included), so a malformed version never turns into a wrong number silently.
std::optional<int64_t> versionPiece(std::string_view piece) { return platform::JsonField::wholeFromText(piece); }

}  // namespace

void LauncherConfig::load(double width, double height) {
    DEBUG = 1;
    DebugLevel::set(DEBUG);
    GAME_VERSION = 0;
    if (auto shipped = getUpdateJsonConfig(std::string(SHIPPED_VERSION_FILE))) {
        if (auto version = splitVersion(shipped->version)) {
            GAME_VERSION = *version;
        } else {
            platform::Log::error("launcher: the shipped version \"{}\" is not a version number", shipped->version);
        }
    }
    ScreenAdaptation adaptation = computeAdaptation(width, height);
    ADPAT_SUB_HEIGHT = adaptation.subHeight;
    ADPAT_OFFSET_X = adaptation.offsetX;
}

std::optional<std::vector<std::string>> LauncherConfig::splitStr(std::string_view text, std::string_view separator) {
    if (separator.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::optional<int64_t> LauncherConfig::splitVersion(std::string_view text) {
    auto pieces = splitStr(text, "_");
    int64_t number = 0;
    for (size_t i = 0; i < 3; ++i) {
        size_t index = i + 1;  // piece 1 never counts
        if (index >= pieces->size()) break;
        auto value = versionPiece((*pieces)[index]);
        if (!value) return std::nullopt;
        int64_t weighted = 0;
        if (__builtin_mul_overflow(*value, kVersionWeights[i], &weighted) ||
            __builtin_add_overflow(number, weighted, &number))
            return std::nullopt;
    }
    return number;
}

std::optional<UpdateJsonConfig> LauncherConfig::getUpdateJsonConfig(const std::string& path) {
    auto content = LauncherJson::loadJsonFromFile(path);
    // The file is an array holding one object; its version and address are texts.
    const platform::Json* object = nullptr;
    if (content && content->is_array() && !content->empty() && content->front().is_object())
        object = &content->front();
    if (!object || !object->contains("version") || !(*object)["version"].is_string() ||
        (object->contains("url") && !(*object)["url"].is_string())) {
        platform::Log::warning("not file version.json");
        return std::nullopt;
    }
    UpdateJsonConfig config;
    config.version = (*object)["version"].get<std::string>();
    config.url = object->value("url", std::string());
    return config;
}

ScreenAdaptation LauncherConfig::computeAdaptation(double width, double height) {
    ScreenAdaptation out;
    if (width <= 0 || height <= 0) return out;
    const double designW = CONFIG_SCREEN_WIDTH, designH = CONFIG_SCREEN_HEIGHT;
    const double shape = height / width;
    // A screen taller than 2:3 gives extra design height.
    if (!(designH / designW >= shape)) out.subHeight = std::fabs(designW / width * height - designH);
    // A screen wider than 2:3 gives a side offset; a large one counts half.
    if (!(DESIGN_RATE < shape)) {
        out.offsetX = (width - height / DESIGN_RATE) * 0.5;
        if (out.offsetX > 50) out.offsetX /= 2;
    }
    return out;
}
