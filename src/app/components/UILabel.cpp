/*
 * Splits a text at its "$" marks and lays one system-font label per piece from left to right.
 * pieces does the parsing without touching the scene; build then walks the result, advancing x by
 * each label's width and taking a new colour only for coloured pieces. Both create overloads end
 * in the pointer one, which makes sure that build gets a text and at least one colour.
 */
#include "app/components/UILabel.h"

#include <algorithm>

#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"

namespace {

// Strips spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Empty pieces are kept between marks: "$b$" gives an empty plain piece and then a coloured "b".
std::vector<UILabel::Piece> UILabel::pieces(std::string_view text) {
    std::vector<Piece> result;
    std::string current;
    int dollars = 0;
    for (const std::string& character : RichLabel::stringToChar_(text).first) {
        if (character != "$") {
            current += character;
            continue;
        }
        ++dollars;
        // An odd "$" ends a plain piece and opens a coloured one; an even one closes it.
        result.push_back({trimmed(current), dollars % 2 == 0});
        current.clear();
    }
    // What follows the last mark is plain, even when that mark opened a pair: "a $b" gives two
    // plain pieces.
    if (!current.empty()) result.push_back({trimmed(current), false});
    return result;
}

std::shared_ptr<UILabel> UILabel::create(const std::string* text, std::vector<platform::Color3B> colours) {
    auto label = std::make_shared<UILabel>();
    if (colours.empty()) colours.push_back({255, 255, 255});
    label->build(text ? *text : (texts::get(kTextMissing)), colours);
    return label;
}

std::shared_ptr<UILabel> UILabel::create(const std::string& text, std::vector<platform::Color3B> colours) {
    // The address is used only during the call, so a temporary text is fine.
    return create(&text, std::move(colours));
}

void UILabel::build(const std::string& text, const std::vector<platform::Color3B>& colours) {
    float x = 0;
    size_t colour = 0;
    for (const Piece& piece : pieces(text)) {
        auto label = platform::Label::createWithSystemFont(piece.text, "Marker Felt", kFontSize,
                                                           platform::Size(), platform::TextHAlignment::Center);
        label->setAnchorPoint(platform::Vec2(0, 0));
        label->setPosition(x, 0);
        if (piece.coloured) {
            // With two colours the fourth coloured piece takes index min(3, 1) = 1; an empty list
            // would make size() - 1 wrap around.
            label->setTextColor(platform::Color4B(colours[std::min(colour, colours.size() - 1)], 255));
            ++colour;
        }
        addChild(label);
        x += label->getContentSize().width;
        _labels.push_back(label);
    }
}
