#pragma once
// A one-line label whose text marks coloured pieces between pairs of "$": "a $b$ c"
// shows "a", then "b" in the first colour, then "c". Coloured pieces take the colours in
// turn, the last repeating once the list is used up; plain pieces keep the default look.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Layer.h"

namespace platform {
class Label;
}

class UILabel : public platform::Layer {
public:
    static constexpr int kTextMissing = 112014;  // shown when no text is given
    static constexpr float kFontSize = 24;

    struct Piece {
        std::string text;
        bool coloured = false;
    };

    // Without colours, white only. Without a text, the missing-text notice.
    static std::shared_ptr<UILabel> create(const std::string* text,
                                           std::vector<platform::Color3B> colours = {{255, 255, 255}});
    static std::shared_ptr<UILabel> create(const std::string& text,
                                           std::vector<platform::Color3B> colours = {{255, 255, 255}});
    const char* kind() const override { return "UILabel"; }

    // The pieces of a text, each trimmed of spaces at both ends.
    static std::vector<Piece> pieces(std::string_view text);
    const std::vector<std::shared_ptr<platform::Label>>& labels() const { return _labels; }

private:
    void build(const std::string& text, const std::vector<platform::Color3B>& colours);

    std::vector<std::shared_ptr<platform::Label>> _labels;
};
