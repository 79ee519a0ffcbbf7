#include "platform/ui/RichText.h"

#include <algorithm>

#include "platform/scene/HeadlessFontMetrics.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Utf8.h"

namespace platform::ui {

namespace {

// A width no line reaches: pieces are broken only at line feeds.
constexpr float kNoWrap = 1e9f;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

size_t leadingSpaces(const std::u32string& text) {
    size_t n = 0;
    while (n < text.size() && isSpace(text[n])) ++n;
    return n;
}

// The length of the word a text starts with: letters up to a space, a line feed or a
// wide (CJK) character, where a line may break; 0 when it starts with one of those.
size_t firstWordLength(const std::u32string& text) {
    size_t n = 0;
    while (n < text.size() && !isSpace(text[n]) && text[n] != U'\n' && !HeadlessFontMetrics::isWide(text[n]))
        ++n;
    return n;
}

std::shared_ptr<Label> makeLabel(const RichElement& e, const std::string& text) {
    auto label = Label::createWithSystemFont(text, e.fontName, e.fontSize > 0 ? e.fontSize : Label::kDefaultFontSize);
    label->setTextColor(Color4B(e.color, e.opacity));
    label->setAnchorPoint(Vec2(0, 0));
    return label;
}

}  // namespace

std::shared_ptr<RichText> RichText::create() { return std::make_shared<RichText>(); }

RichText::RichText() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void RichText::pushBackElement(const RichElement& element) { insertElement(element, static_cast<int>(_elements.size())); }

void RichText::insertElement(const RichElement& element, int index) {
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _elements.size());
    _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(at), element);
    formatText();
}

void RichText::removeElement(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _elements.size()) return;
    _elements.erase(_elements.begin() + index);
    formatText();
}

void RichText::removeAllElements() {
    _elements.clear();
    formatText();
}

void RichText::setVerticalSpace(float space) {
    _verticalSpace = space;
    formatText();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    formatText();
}

void RichText::onSizeChanged() {
    Widget::onSizeChanged();
    if (!_formatting) formatText();
}

void RichText::formatText() {
    if (_formatting) return;
    _formatting = true;
    for (auto& r : _renderers) r->removeFromParent();
    _renderers.clear();

    bool wrap = !isIgnoreContentAdaptWithSize() && getContentSize().width > 0;
    float width = wrap ? getContentSize().width : kNoWrap;

    // Pieces by line, placed once every line's height is known.
    std::vector<std::vector<NodePtr>> lines(1);
    float x = 0;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0;
    };
    auto put = [&](const NodePtr& node) {
        lines.back().push_back(node);
        x += node->getContentSize().width;
    };

    for (const auto& e : _elements) {
        if (e.type == RichElement::Type::IMAGE) {
            auto sprite = Sprite::create(e.text);
            sprite->setAnchorPoint(Vec2(0, 0));
            sprite->setColor(e.color);
            sprite->setOpacity(e.opacity);
            if (x > 0 && x + sprite->getContentSize().width > width) newLine();
            put(sprite);
            continue;
        }
        std::u32string rest = Utf8::decode(e.text);
        while (!rest.empty()) {
            auto probe = makeLabel(e, Utf8::encode(rest));
            size_t fit = probe->getCharCountThatFits(width - x);
            // Nothing fits after what the line holds, or only a part of the first word:
            // the word goes whole to the next line (the wrap there cuts it only when it
            // is wider than a whole line), and the spaces before it end this one.
            if (x > 0) {
                const size_t spaces = leadingSpaces(rest);
                const size_t word = firstWordLength(rest.substr(spaces));
                if (fit == 0 || (word > 0 && fit < spaces + word)) {
                    rest.erase(0, spaces);
                    newLine();
                    continue;
                }
            }
            fit = std::max<size_t>(fit, 1);  // a line holds at least one character
            std::u32string piece = rest.substr(0, fit);
            rest.erase(0, fit);
            bool breakAfter = !piece.empty() && piece.back() == U'\n';
            while (!piece.empty() && (piece.back() == U'\n' || (wrap && piece.back() == U' ' && !rest.empty())))
                piece.pop_back();
            if (!piece.empty()) put(makeLabel(e, Utf8::encode(piece)));
            if (breakAfter || !rest.empty()) newLine();
        }
    }

    // Line heights, then the pieces from the top down.
    std::vector<float> heights;
    float total = 0, widest = 0;
    for (auto& line : lines) {
        float h = 0, w = 0;
        for (auto& n : line) {
            h = std::max(h, n->getContentSize().height);
            w += n->getContentSize().width;
        }
        heights.push_back(h);
        widest = std::max(widest, w);
        total += h;
    }
    if (lines.size() > 1) total += _verticalSpace * static_cast<float>(lines.size() - 1);
    // Wrapped text keeps the width it was given and is as tall as its lines.
    Size size = wrap ? Size(getContentSize().width, total) : Size(widest, total);
    float top = size.height;
    for (size_t i = 0; i < lines.size(); ++i) {
        float bottom = top - heights[i];
        float px = 0;
        for (auto& n : lines[i]) {
            n->setPosition(px, bottom);
            px += n->getContentSize().width;
            addChild(n);
            _renderers.push_back(n);
        }
        top = bottom - _verticalSpace;
    }
    _lineCount = _elements.empty() ? 0 : lines.size();
    adoptContentSize(size);
    _formatting = false;
}

}  // namespace platform::ui
