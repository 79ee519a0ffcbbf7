/*
 * Splits a text into characters with Utf8Text::fixStrLen and stacks one system-font label for each
 * on the parent node.
 */
#include "engine/VerticalLabel.h"

#include <string>

#include "engine/Utf8Text.h"
#include "platform/scene/Label.h"

void VerticalLabel::CreateVerticalLabel(const std::shared_ptr<platform::Node>& parent, std::string_view text,
                                        float size, platform::Color3B colour, platform::Color4B outlineColour,
                                        int outlineWidth) {
    if (!parent) return;
    const auto characters = Utf8Text::fixStrLen(text).first;
    const float x = parent->getContentSize().width / 2;
    const size_t count = characters.size();
    for (size_t i = 1; i <= count; ++i) {
        auto label = platform::Label::createWithSystemFont(characters[i - 1], kFontName, size);
        label->setTextColor(platform::Color4B(colour));
        if (outlineWidth > 0) label->enableOutline(outlineColour, outlineWidth);
        label->setAnchorPoint(platform::Vec2(0.5f, 0));
        // Each label sits one font size below the one before: three characters at size 20 get y =
        // 40, 20 and 0.
        label->setPosition(x, size * static_cast<float>(count - i));
        parent->addChild(label);
    }
}
