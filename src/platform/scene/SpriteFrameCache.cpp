/*
 * Turns sheet text into frames and keeps them in two maps that must change together: _frames finds
 * a frame by name, and _framesBySheet records which names each sheet brought in. Loading runs from
 * file to text to parseSheet, and the maps are touched only after the whole sheet has parsed. The
 * single-frame, per-sheet and unused removals pass through forget, which keeps the second map in
 * step with the first.
 */
#include "platform/scene/SpriteFrameCache.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/JsonReader.h"
#include "platform/core/LazyInstance.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceName.h"
#include "platform/scene/TextureSource.h"

namespace platform {
namespace {

// A number field of a frame: `fallback` when absent and one is given; nothing when the
// value is not a finite number or is negative where that makes no sense.
std::optional<float> numberField(const nlohmann::json& frame, const char* key, std::optional<float> fallback,
                                 bool allowNegative) {
    // The fallback covers absence only: a key that is present with a bad value gives nothing, even
    // when a fallback exists.
    auto it = frame.find(key);
    if (it == frame.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    double v = it->get<double>();
    // Checked as a double before narrowing, so the cast to float only sees finite values of at
    // most 1e7 in size.
    if (!std::isfinite(v) || (!allowNegative && v < 0) || std::fabs(v) > 1e7) return std::nullopt;
    return static_cast<float>(v);
}

// A frame that has been read but is not in the cache yet.
struct ParsedFrame {
    std::string name;
    SpriteFramePtr frame;
};

// Reads every frame of a sheet, or nothing with the reason when any part is wrong: a
// half-read sheet would show some icons and silently lack others.
std::optional<std::vector<ParsedFrame>> parseSheet(const std::string& text, const std::string& textureOverride,
                                                   std::string& error) {
    std::string why;
    // A failed parse becomes a JSON null, so it and a document of another type, such as an array,
    // leave through the same branch below. Only the nesting message is passed on; other parse
    // errors are reported as "not a JSON object".
    nlohmann::json doc = JsonReader::parse(text, "sprite frames", JsonReader::kDefaultDepth, &why).value_or(nlohmann::json());
    if (!doc.is_object()) {
        error = why.rfind("nested deeper", 0) == 0 ? why : "not a JSON object";
        return std::nullopt;
    }
    std::string texture = textureOverride;
    // With an override the sheet's own "texture" entry is not read, so it may be absent.
    if (texture.empty()) {
        auto t = doc.find("texture");
        if (t == doc.end() || !t->is_string() || t->get<std::string>().empty()) {
            error = "no \"texture\" name";
            return std::nullopt;
        }
        texture = t->get<std::string>();
        if (!ResourceName::isConfined(texture)) {
            error = "the texture '" + texture + "' is not a name inside the resource folders";
            return std::nullopt;
        }
    }
    auto frames = doc.find("frames");
    if (frames == doc.end() || !frames->is_object()) {
        error = "no \"frames\" object";
        return std::nullopt;
    }
    std::vector<ParsedFrame> out;
    for (auto it = frames->begin(); it != frames->end(); ++it) {
        const std::string& name = it.key();
        const auto& f = it.value();
        if (name.empty() || !f.is_object()) {
            error = "frame '" + name + "' is not an object with a name";
            return std::nullopt;
        }
        // A frame name reads like a file name ("item/item001_b.png") and is kept to the
        // same rule, so that no frame can stand for a file elsewhere.
        if (!ResourceName::isConfined(name)) {
            error = "the frame name '" + name + "' is not a name inside the resource folders";
            return std::nullopt;
        }
        // No fallback is given, so a missing field and a bad one both come back empty and reject
        // the sheet.
        auto x = numberField(f, "x", std::nullopt, false), y = numberField(f, "y", std::nullopt, false);
        auto w = numberField(f, "w", std::nullopt, false), h = numberField(f, "h", std::nullopt, false);
        if (!x || !y || !w || !h || *w <= 0 || *h <= 0) {
            error = "frame '" + name + "' needs x, y and positive w and h";
            return std::nullopt;
        }
        auto ox = numberField(f, "offsetX", 0.0f, true), oy = numberField(f, "offsetY", 0.0f, true);
        // Without a source size the frame counts as untrimmed: w 30 and no sourceW gives 30. The
        // dereferences are valid because w and h were checked above.
        auto sw = numberField(f, "sourceW", *w, false), sh = numberField(f, "sourceH", *h, false);
        if (!ox || !oy || !sw || !sh || *sw <= 0 || *sh <= 0) {
            error = "frame '" + name + "' has a bad offset or source size";
            return std::nullopt;
        }
        bool rotated = false;
        if (auto r = f.find("rotated"); r != f.end()) {
            if (!r->is_boolean()) {
                error = "frame '" + name + "' has a \"rotated\" that is not true or false";
                return std::nullopt;
            }
            rotated = r->get<bool>();
        }
        out.push_back({name, SpriteFrame::create(texture, Rect(*x, *y, *w, *h), rotated, Vec2(*ox, *oy), Size(*sw, *sh))});
    }
    return out;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // The constructor is private, so the instance is created by a lambda inside a member function,
    // which has access to it.
    return LazyInstance<SpriteFrameCache>::get([] { return new SpriteFrameCache(); });
}

void SpriteFrameCache::destroyInstance() { LazyInstance<SpriteFrameCache>::destroy(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    return addSpriteFramesWithFile(sheetFile, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile) {
    auto text = TextureSource::readBytes(sheetFile);
    if (!text) {
        Log::warning("sprite frames: sheet '{}' not found", sheetFile);
        return false;
    }
    return addSpriteFramesWithText(*text, sheetFile, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithText(const std::string& sheetText, const std::string& sheetName,
                                               const std::string& textureFile) {
    std::string error;
    auto parsed = parseSheet(sheetText, textureFile, error);
    if (!parsed) {
        Log::warning("sprite frames: sheet '{}' is malformed ({}); no frame added", sheetName, error);
        return false;
    }
    // This creates an empty set for a new sheet, or continues the existing one when the sheet is
    // loaded again.
    auto& names = _framesBySheet[sheetName];
    for (auto& p : *parsed) {
        // emplace leaves a loaded name alone, and only names really added are filed here. If sheet
        // A brings a and b, and sheet B then brings b and c, B is filed with c alone, so removing
        // B keeps A's b.
        if (_frames.emplace(p.name, p.frame).second) names.insert(p.name);
    }
    // A sheet whose names were all taken by others gets no entry, because
    // isSpriteFramesWithFileLoaded treats an entry as proof of a loaded frame.
    if (names.empty()) _framesBySheet.erase(sheetName);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const {
    return _framesBySheet.count(sheetFile) > 0;
}

void SpriteFrameCache::addSpriteFrame(const SpriteFramePtr& frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Unlike loading a sheet, this replaces a frame already under the name, and it files the name
    // under no sheet. Sprites showing the replaced frame still hold it.
    _frames[name] = frame;
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

// Takes the name out of every sheet's set and drops sets that become empty, so a sheet disappears
// with its last frame. It does not touch _frames; callers erase there themselves.
void SpriteFrameCache::forget(const std::string& frameName) {
    for (auto it = _framesBySheet.begin(); it != _framesBySheet.end();) {
        it->second.erase(frameName);
        it = it->second.empty() ? _framesBySheet.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (_frames.erase(name)) forget(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    auto it = _framesBySheet.find(sheetFile);
    if (it == _framesBySheet.end()) return;
    // The names are moved out and the entry erased first, because forget edits and erases entries
    // of _framesBySheet while this loop runs.
    std::set<std::string> names = std::move(it->second);
    _framesBySheet.erase(it);
    for (auto& n : names) {
        _frames.erase(n);
        forget(n);
    }
}

size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    size_t removed = 0;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of one means the map holds the only reference; a sprite or any other holder
        // raises it and keeps the frame loaded.
        if (it->second.use_count() == 1) {
            // The name is copied because erasing the entry destroys its key, and forget still
            // needs it.
            std::string name = it->first;
            it = _frames.erase(it);
            forget(name);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps are emptied together; frames held elsewhere live on until their holders release
    // them.
    _frames.clear();
    _framesBySheet.clear();
}

}  // namespace platform
