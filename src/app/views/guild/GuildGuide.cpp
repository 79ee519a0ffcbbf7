/*
 * Runs a small two-part animation on a layout node: a figure walks in, then its speech bubble
 * grows to full size. create hides the node and puts an empty rich text in the bubble, setText
 * fills it, and show starts the walk, whose end calls pop. popBubble reaches the same pop without
 * a walk.
 */
#include "app/views/guild/GuildGuide.h"

#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/RichText.h"

std::unique_ptr<GuildGuide> GuildGuide::create(const platform::NodePtr& node) {
    if (!node) return nullptr;
    auto guide = std::unique_ptr<GuildGuide>(new GuildGuide(node));
    node->setVisible(false);
    if (auto bubble = guide->bubble()) {
        // Without a bubble there is no rich text, and setText then just stores the string.
        guide->_rich = platform::ui::RichText::create();
        guide->_rich->ignoreContentAdaptWithSize(false);
        guide->_rich->setContentSize(platform::Size(kTextWidth, 0));
        guide->_rich->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        const platform::Size size = bubble->getContentSize();
        // The middle is worked out once, from the bubble's size at creation: a 460 by 120 bubble
        // puts the text at (230, 60).
        guide->_rich->setPosition(platform::Vec2(size.width / 2, size.height / 2));
        bubble->addChild(guide->_rich);
    }
    return guide;
}

platform::NodePtr GuildGuide::figure() const { return platform::ui::LayoutReader::find(_node, "imgFigure"); }
platform::NodePtr GuildGuide::bubble() const { return platform::ui::LayoutReader::find(_node, "bubble"); }

void GuildGuide::setText(const std::string& text) {
    _text = text;
    if (!_rich) return;
    // Old elements go first, or the new text would be added after them.
    _rich->removeAllElements();
    _rich->pushBackElement(
        platform::ui::RichElement::makeText(1, platform::Color3B(255, 255, 255), 255, text, "", kFontSize));
    _rich->formatText();
}

void GuildGuide::show() {
    _node->setVisible(true);
    auto bubble = this->bubble();
    if (bubble) bubble->setVisible(false);
    auto figure = this->figure();
    if (!figure) return;
    // A walk still under way is dropped, so showing again starts afresh from the left edge
    // position and does not run two moves at once.
    figure->stopAllActions();
    figure->setPosition(platform::Vec2(kStartX, kFigureY));
    // The walk's end holds the bubble only weakly: it may end after the screen has gone.
    std::weak_ptr<platform::Node> weakBubble = bubble;
    figure->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kWalkTime, platform::Vec2(kFigureX, kFigureY)),
         platform::CallFunc::create([weakBubble] {
             if (auto shown = weakBubble.lock()) pop(shown);
         })}));
}

void GuildGuide::popBubble() {
    if (auto bubble = this->bubble()) pop(bubble);
}

// Static, so the walk's callback needs no guide object. The bubble must not be null; stopping its
// actions lets a repeated tap restart the growth from a tenth of full size.
void GuildGuide::pop(const platform::NodePtr& bubble) {
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setScale(kPopFrom);
    bubble->runAction(platform::ScaleTo::create(kPopTime, 1));
}
