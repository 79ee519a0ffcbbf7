/*
 * Turns each digit of a text into a sprite that shows one cell of the strip image, and sizes the
 * node to the row.
 */
#include "app/components/UINumberSprite.h"

#include "platform/scene/Sprite.h"

std::shared_ptr<UINumberSprite> UINumberSprite::create(const std::string& text, const std::string& image,
                                                       float digitWidth, float digitHeight) {
    auto number = std::make_shared<UINumberSprite>();
    float x = 0;
    for (const char c : text) {
        // Skipped characters leave no gap: "1,024" is drawn as 1024.
        if (c < '0' || c > '9') continue;
        const float d = static_cast<float>(c - '0');
        // The digit's value picks the cell: with a width of 20, a 7 starts at x = 140.
        auto digit = platform::Sprite::create(image, platform::Rect(d * digitWidth, 0, digitWidth, digitHeight));
        digit->setAnchorPoint(platform::Vec2(0, 0));
        digit->setPosition(x, 0);
        number->addChild(digit);
        number->_digits.push_back(digit);
        x += digitWidth;
    }
    // A text without digits gives width 0 but still the full height.
    number->setContentSize(platform::Size(x, digitHeight));
    return number;
}
