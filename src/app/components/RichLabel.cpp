#include "app/components/RichLabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/PlayerText.h"
#include "engine/Utf8Text.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceName.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Animate.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/HeadlessFontMetrics.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/Utf8.h"

using platform::Color3B;
using platform::Color4B;
using platform::NodePtr;
using platform::Size;

namespace {

// Stand for the brackets of player text: the reader passes them by like any letter and the
// label shows the brackets in their place.
constexpr std::string_view kEscapedOpen = PlayerText::kEscapedOpen;
constexpr std::string_view kEscapedClose = PlayerText::kEscapedClose;

constexpr const char* kFadeKey = "RichLabel.fadeIn";

// A markup value read as a number the way the texts write them: an optional sign, digits,
// a fraction or an exponent, blanks around it. Anything else, and infinities, read as nothing.
std::optional<double> readNumber(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

float clampTo(double value, float low, float high) {
    if (!(value >= low)) return low;  // also NaN
    return value > high ? high : static_cast<float>(value);
}

std::optional<double> keyNumber(const RichLabel::Segment& segment, const std::string& key) {
    auto it = segment.keys.find(key);
    if (it == segment.keys.end()) return std::nullopt;
    return readNumber(it->second);
}

const std::string* keyValue(const RichLabel::Segment& segment, const std::string& key) {
    auto it = segment.keys.find(key);
    return it == segment.keys.end() ? nullptr : &it->second;
}

std::optional<uint8_t> hexPair(std::string_view pair) {
    if (pair.empty()) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    if (ec != std::errc() || end != pair.data() + pair.size()) return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace

std::shared_ptr<RichLabel> RichLabel::create() { return create(Params{}); }

std::shared_ptr<RichLabel> RichLabel::create(const Params& params) {
    auto label = std::make_shared<RichLabel>();
    label->_fontName = params.fontName;
    label->_fontSize = clampTo(params.fontSize, kMinFontSize, kMaxFontSize);
    label->_fontColor = params.fontColor;
    label->setDimensions(params.dimensions);
    // Before the text, so that the first characters have it too.
    if (params.outline) label->enableLabelOutline(Color4B(0, 0, 0, 255), 1);
    if (params.text) label->setLabelString(*params.text);
    return label;
}

RichLabel::RichLabel() {
    // A plain layer has no touch listener: the characters never take a touch.
    _containLayer = platform::Layer::create();
    addChild(_containLayer);
}

void RichLabel::setLabelString(const std::string& text) {
    if (_textStr && *_textStr == text) return;
    if (_textStr) {
        _spriteArray.clear();
        _containLayer->removeAllChildren();
    }
    _labelStatus = Idle;
    stopFadeUpdate();
    _textStr = text;
    auto segments = parseString_(text);
    formatString_(segments);
    createSprite_(segments);
    adjustPosition_();
}

void RichLabel::setLabelString(double number) {
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        setLabelString(fmt::format("{}", static_cast<long long>(number)));
    else
        setLabelString(fmt::format("{:.14g}", number));
}

void RichLabel::enableLabelOutline(const Color4B& color, int size) {
    isEnableOutline = true;
    labOutlineColor = color;
    labOutlineSize = std::clamp(size, 0, kMaxOutlineWidth);
}

void RichLabel::setDimensions(const Size& size) {
    _dimensions = size;
    _containLayer->setContentSize(size);
    adjustPosition_();
}

// ---- the markup reader ----

std::vector<RichLabel::Segment> RichLabel::parseString_(std::string_view text) {
    std::vector<Segment> segments;
    auto plain = [&](std::string_view piece) {
        if (!piece.empty()) segments.push_back({std::string(piece), {}, {}});
    };
    // Where the closing tags stand, by their text up to the first "]", found in one pass
    // when the first tag looks for its closing tag: many tags without one would otherwise
    // each search the rest of the text again, and a long text from a table or the server
    // would hold the game thread for seconds.
    std::unordered_map<std::string_view, std::vector<size_t>> closings;
    bool indexed = false;
    auto findClosing = [&](const std::string& closing, size_t from) {
        if (!indexed) {
            indexed = true;
            size_t bracket = 0;
            for (size_t at = text.find("[/"); at != std::string_view::npos; at = text.find("[/", at + 1)) {
                if (bracket < at + 2) bracket = text.find(']', at + 2);
                if (bracket == std::string_view::npos) break;
                closings[text.substr(at + 2, bracket - at - 2)].push_back(at);
            }
        }
        const std::string_view name = std::string_view(closing).substr(2, closing.size() - 3);
        auto it = closings.find(name.substr(0, name.find(']')));
        if (it == closings.end()) return std::string_view::npos;
        for (auto at = std::lower_bound(it->second.begin(), it->second.end(), from); at != it->second.end(); ++at)
            if (text.compare(*at, closing.size(), closing) == 0) return *at;
        return std::string_view::npos;
    };
    size_t p = 0;
    while (p < text.size()) {
        // The first opening tag: a "[" and at least one character that is no "[", up to
        // the last "]" before the next "[".
        size_t open = std::string_view::npos, close = std::string_view::npos;
        for (size_t i = text.find('[', p); i != std::string_view::npos; i = text.find('[', i + 1)) {
            size_t next = text.find('[', i + 1);
            std::string_view body = text.substr(i + 1, (next == std::string_view::npos ? text.size() : next) - i - 1);
            size_t last = body.rfind(']');
            if (last != std::string_view::npos && last > 0) {
                open = i;
                close = i + 1 + last;
                break;
            }
        }
        if (open == std::string_view::npos) {
            plain(text.substr(p));
            break;
        }
        plain(text.substr(p, open - p));

        // Words at every single space, each "key=value" (a second "=" ends the value).
        std::string_view inside = text.substr(open + 1, close - open - 1);
        std::string name;
        std::map<std::string, std::string> keys;
        bool first = true;
        for (size_t start = 0;;) {
            size_t space = inside.find(' ', start);
            std::string_view word = inside.substr(start, space == std::string_view::npos ? inside.npos : space - start);
            size_t eq = word.find('=');
            std::string key(word.substr(0, eq));
            if (first) name = key;
            first = false;
            if (eq != std::string_view::npos) {
                std::string_view rest = word.substr(eq + 1);
                keys[key] = std::string(rest.substr(0, rest.find('=')));
            }
            if (space == std::string_view::npos) break;
            start = space + 1;
        }

        std::string closing = "[/" + name + "]";
        size_t end = findClosing(closing, close + 1);
        if (end == std::string_view::npos) {
            plain(text.substr(open, close - open + 1));
            p = close + 1;
            continue;
        }
        segments.push_back({std::string(text.substr(close + 1, end - close - 1)), std::move(keys), {}});
        p = end + closing.size();
    }
    return segments;
}

Color3B RichLabel::convertColor_(std::string_view value, const Color3B& fallback) {
    // The pair ending `fromEnd` characters before the end; what is left of it in a short value.
    auto pair = [&](size_t fromEnd) -> std::string_view {
        if (value.size() <= fromEnd) return {};
        size_t stop = value.size() - fromEnd;
        size_t start = stop >= 2 ? stop - 2 : 0;
        return value.substr(start, stop - start);
    };
    return {hexPair(pair(4)).value_or(fallback.r), hexPair(pair(2)).value_or(fallback.g),
            hexPair(pair(0)).value_or(fallback.b)};
}

std::pair<std::vector<std::string>, size_t> RichLabel::stringToChar_(std::string_view text) {
    return Utf8Text::fixStrLen(text);
}

std::string RichLabel::escapePlayerText(std::string_view text) { return PlayerText::escape(text); }

void RichLabel::formatString_(std::vector<Segment>& segments) const {
    for (auto& segment : segments) {
        segment.textArray = stringToChar_(segment.text).first;
        for (auto& ch : segment.textArray) {
            if (ch == kEscapedOpen)
                ch = "[";
            else if (ch == kEscapedClose)
                ch = "]";
        }
    }
}

// ---- building the nodes ----

void RichLabel::createSprite_(const std::vector<Segment>& segments) {
    for (const auto& segment : segments) {
        bool image = segment.keys.count("image") > 0, emoji = segment.keys.count("emoji") > 0;
        if (!segment.textArray.empty() || (!image && !emoji)) {
            createTextRun(segment);
            continue;
        }
        // A picture that cannot be made leaves its place empty; the rest of the text shows.
        NodePtr node = image ? createImage(segment) : createEmoji(segment);
        if (!node) continue;
        _containLayer->addChild(node);
        _spriteArray.push_back(node);
    }
}

void RichLabel::createTextRun(const Segment& segment) {
    std::string fontName = _fontName;
    if (auto* value = keyValue(segment, "fontName")) {
        if (platform::ResourceName::isConfined(*value))
            fontName = *value;
        else
            platform::Log::warning("richlabel: font name outside the resources: {}", *value);
    }
    float fontSize = _fontSize;
    if (auto size = keyNumber(segment, "fontSize")) fontSize = clampTo(*size, kMinFontSize, kMaxFontSize);
    Color3B color = _fontColor;
    if (auto* value = keyValue(segment, "fontColor")) color = convertColor_(*value, _fontColor);
    std::optional<int> runOutline;
    if (segment.keys.count("fontOutline"))
        runOutline = static_cast<int>(clampTo(keyNumber(segment, "fontOutline").value_or(1), 0, kMaxOutlineWidth));

    for (const auto& ch : segment.textArray) {
        auto label = platform::Label::createWithSystemFont(ch, fontName, fontSize);
        label->setTextColor(Color4B(color.r, color.g, color.b, 255));
        if (isEnableOutline) label->enableOutline(labOutlineColor, labOutlineSize);
        if (runOutline) label->enableOutline(isEnableOutline ? labOutlineColor : Color4B(0, 0, 0, 255), *runOutline);
        _containLayer->addChild(label);
        _spriteArray.push_back(label);
    }
}

NodePtr RichLabel::createImage(const Segment& segment) const {
    const std::string& path = segment.keys.at("image");
    std::string_view name = path;
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    // Texts may come with an update: a picture is only ever one of the game's own.
    if (!platform::ResourceName::isConfined(name)) {
        platform::Log::warning("richlabel: image outside the resources: {}", path);
        return nullptr;
    }
    auto sprite = platform::Sprite::create(path);
    sprite->setScale(clampTo(keyNumber(segment, "scale").value_or(1), kMinScale, kMaxScale));
    return sprite;
}

NodePtr RichLabel::createEmoji(const Segment& segment) const {
    auto number = keyNumber(segment, "emoji");
    if (!number || *number < 0 || *number >= kMaxEmojiNumber + 1) {
        platform::Log::warning("richlabel: not an emoji number: {}", segment.keys.at("emoji"));
        return nullptr;
    }
    int n = static_cast<int>(*number);
    std::string name = fmt::format("emoji{:02d}", n);
    auto& animations = platform::AnimationCache::getInstance();
    auto animation = animations.getAnimation(name);
    if (!animation) {
        // Built once per number: the frame count of the first use holds for later ones.
        int count = static_cast<int>(
            clampTo(keyNumber(segment, "frames").value_or(1), kMinEmojiFrames, kMaxEmojiFrames));
        std::vector<platform::SpriteFramePtr> frames;
        for (int i = 1; i <= count; ++i) {
            auto frame = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(
                fmt::format("emoji/emoji{:02d}_{:02d}.png", n, i));
            if (frame) frames.push_back(frame);
        }
        // Without a loaded frame nothing is cached, so a sheet loaded later still plays.
        if (!frames.empty()) {
            animation = platform::Animation::createWithSpriteFrames(frames, 1.0f / static_cast<float>(count));
            animations.addAnimation(animation, name);
        }
    }
    auto sprite = platform::Sprite::create(fmt::format("#emoji/emoji{:02d}_01.png", n));
    sprite->setScale(clampTo(keyNumber(segment, "scale").value_or(0.5), kMinScale, kMaxScale));
    if (animation) sprite->runAction(platform::RepeatForever::create(platform::Animate::create(animation)));
    return sprite;
}

// ---- layout ----

namespace {

// How a node of the label takes part in wrapping: spaces are where lines break, letters
// run together into words that move whole, and a wide (CJK) character or a picture may
// stand at either end of a line.
enum class WrapKind { Space, Letter, Single };

WrapKind wrapKindOf(const platform::Node& node) {
    auto label = dynamic_cast<const platform::Label*>(&node);
    if (!label) return WrapKind::Single;
    std::u32string text = platform::Utf8::decode(label->getString());
    if (text.empty()) return WrapKind::Single;
    const char32_t c = text.front();
    if (c == U' ' || c == U'\t' || c == 0x3000) return WrapKind::Space;
    return platform::HeadlessFontMetrics::isWide(c) ? WrapKind::Single : WrapKind::Letter;
}

}  // namespace

// Lines fill from the left up to the width of the dimensions (none: one line). A word
// that does not fit on the rest of a line starts the next one; only a word wider than a
// whole line is cut between its characters. The spaces at a break end the line without
// counting in its width.
void RichLabel::adjustPosition_() {
    struct Item {
        size_t line = 0;
        float centreX = 0;
        Size size;
    };
    const float wrap = _dimensions.width;
    const size_t count = _spriteArray.size();
    std::vector<Item> items(count);
    std::vector<Size> sizes(count);
    std::vector<WrapKind> kinds(count);
    for (size_t k = 0; k < count; ++k) {
        sizes[k] = _spriteArray[k]->getBoundingBox().size;
        kinds[k] = wrapKindOf(*_spriteArray[k]);
    }
    std::vector<float> lineWidths{0}, lineHeights{0};
    float x = 0, trailingSpaces = 0;
    bool lineUsed = false;  // the line holds something besides spaces
    bool full = false;      // the next word starts a new line
    auto newLine = [&] {
        lineWidths.back() -= trailingSpaces;
        lineWidths.push_back(0);
        lineHeights.push_back(0);
        x = trailingSpaces = 0;
        lineUsed = full = false;
    };
    auto place = [&](size_t k, bool counted) {
        const float w = sizes[k].width;
        items[k] = {lineWidths.size() - 1, x + w / 2, sizes[k]};
        x += w;
        if (counted) lineWidths.back() += w;
        lineHeights.back() = std::max(lineHeights.back(), sizes[k].height);
        if (kinds[k] == WrapKind::Space) {
            if (counted) trailingSpaces += w;
        } else {
            trailingSpaces = 0;
            lineUsed = true;
        }
    };
    auto fits = [&](float w) { return wrap == 0 || x + w <= wrap; };

    for (size_t i = 0; i < count;) {
        size_t end = i + 1;
        if (kinds[i] != WrapKind::Single)
            while (end < count && kinds[end] == kinds[i]) ++end;
        float width = 0;
        for (size_t k = i; k < end; ++k) width += sizes[k].width;
        if (kinds[i] == WrapKind::Space) {
            // Spaces never wrap: those past the width hang at the line's end, unseen and uncounted.
            for (size_t k = i; k < end; ++k) {
                const bool inside = !full && fits(sizes[k].width);
                place(k, inside);
                if (!inside) full = true;
            }
        } else if (!full && fits(width)) {
            for (size_t k = i; k < end; ++k) place(k, true);
        } else if (lineUsed && (wrap == 0 || width <= wrap)) {
            newLine();
            for (size_t k = i; k < end; ++k) place(k, true);
        } else {
            // Wider than a whole line: it starts a line of its own and is cut between
            // characters, at least one per line.
            if (lineUsed) newLine();
            for (size_t k = i; k < end; ++k) {
                if (lineUsed && !fits(sizes[k].width)) newLine();
                place(k, true);
            }
            if (wrap > 0 && x > wrap) full = true;
        }
        i = end;
    }

    std::vector<float> lineTops(lineHeights.size(), 0);
    float total = 0;
    for (size_t i = 0; i < lineHeights.size(); ++i) {
        lineTops[i] = total;
        total += lineHeights[i];
    }
    _maxWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
    _maxHeight = total;

    for (size_t i = 0; i < count; ++i) {
        const Item& item = items[i];
        platform::Vec2 target(item.centreX, -(lineTops[item.line] + lineHeights[item.line] / 2));
        // Moves the node so that its box (whatever its anchor) is centred there.
        auto& node = _spriteArray[i];
        platform::Rect box = node->getBoundingBox();
        platform::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        node->setPosition(node->getPosition() + (target - centre));
    }
}

// ---- fade-in ----

void RichLabel::playFadeInAnim(float speed) {
    if (!_textStr) return;
    if (_labelStatus == FadingIn) playEnded();
    _labelStatus = FadingIn;
    size_t n = _spriteArray.size();
    if (n == 0) {
        _labelStatus = FadeFinished;
        return;
    }
    if (!(speed > 0)) speed = kDefaultFadeSpeed;
    for (auto& node : _spriteArray) node->setOpacity(0);
    _fadeTotal = static_cast<double>(n) / speed;
    _fadeElapsed = 0;
    _fadeNext = 0;
    _fadeScheduled = true;
    // Bound to this node: it stops when the label leaves and dies with it.
    schedule([this](float dt) { fadeStep(dt); }, 0, kFadeKey);
}

void RichLabel::fadeStep(float dt) {
    size_t n = _spriteArray.size();
    _fadeElapsed += dt;
    auto k = static_cast<size_t>(std::floor(static_cast<double>(n - 1) * _fadeElapsed / _fadeTotal + 1));
    if (k >= n) {
        _labelStatus = FadeFinished;
        stopFadeUpdate();
    }
    for (size_t upTo = std::min(k, n); _fadeNext < upTo; ++_fadeNext) {
        auto fade = platform::FadeIn::create(kFadeDuration);
        fade->setTag(kFadeActionTag);
        _spriteArray[_fadeNext]->runAction(fade);
    }
}

void RichLabel::playEnded() {
    stopFadeUpdate();
    _labelStatus = FadeFinished;
    for (auto& node : _spriteArray) {
        node->stopActionByTag(kFadeActionTag);
        node->setOpacity(255);
    }
}

void RichLabel::stopFadeUpdate() {
    if (!_fadeScheduled) return;
    _fadeScheduled = false;
    unschedule(kFadeKey);
}
