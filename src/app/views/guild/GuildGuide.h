#pragma once
// The guide of the donation screen, "GuildDonate.GuildGuide", made on its layout node: a
// figure that walks in from the left and a speech bubble that pops up with the guide's text
// (20-point type, 410 wide). The figure's taps are the screen's to wire to popBubble.
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace platform::ui {
class RichText;
}

class GuildGuide {
public:
    static constexpr float kFontSize = 20, kTextWidth = 410, kStartX = -100, kWalkTime = 0.2f, kPopTime = 0.3f,
                           kPopFrom = 0.1f;
    static constexpr float kFigureX = 70, kFigureY = 223;

    // Nothing without the node; made hidden.
    static std::unique_ptr<GuildGuide> create(const platform::NodePtr& node);

    void setText(const std::string& text);
    const std::string& text() const { return _text; }
    // Shown, the bubble hidden, the figure walking in; then the bubble pops up.
    void show();
    void popBubble();
    platform::NodePtr figure() const;
    platform::NodePtr bubble() const;
    const platform::NodePtr& node() const { return _node; }

private:
    static void pop(const platform::NodePtr& bubble);
    explicit GuildGuide(platform::NodePtr node) : _node(std::move(node)) {}

    platform::NodePtr _node;
    std::shared_ptr<platform::ui::RichText> _rich;
    std::string _text;
};
