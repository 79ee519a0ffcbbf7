#pragma once
// A number drawn from a strip image of the glyphs 0 to 9 side by side, each
// `digitWidth` wide: one sprite per digit, showing that digit's part of the strip, laid
// left to right without spacing.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

class UINumberSprite : public platform::Node {
public:
    // A character that is no digit is skipped: no sprite and no width.
    static std::shared_ptr<UINumberSprite> create(const std::string& text, const std::string& image, float digitWidth,
                                                  float digitHeight);
    const char* kind() const override { return "UINumberSprite"; }
    const std::vector<std::shared_ptr<platform::Sprite>>& digits() const { return _digits; }

private:
    std::vector<std::shared_ptr<platform::Sprite>> _digits;
};
