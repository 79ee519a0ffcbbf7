/*
 * Builds small scene pieces and prints nested data as text. The button wires one touch listener
 * whose handlers share a weak reference to the sprite, and both its release test and the box
 * outline measure a node together with its children. On the printing side, formatTable builds the
 * whole text by recursion and printTable then cuts it into lines for the log.
 */
#include "app/utility/functions.h"

#include <nlohmann/json.hpp>

#include "engine/DebugLog.h"
#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using namespace platform;

std::shared_ptr<Scale9Sprite> createTouchableSprite(const TouchableSpriteOptions& o) {
    auto sprite = Scale9Sprite::create(o.image);
    sprite->setContentSize(o.size);
    auto label = Label::createWithSystemFont(o.label, "Arial", Label::kDefaultFontSize);
    label->setTextColor(Color4B(o.labelColor));
    label->setPosition(o.size.width / 2, label->getContentSize().height);
    sprite->addChild(label);
    // The user data holds a weak pointer, so it does not keep the label alive by itself; whoever
    // reads it has to lock it and allow for null.
    sprite->userData() = std::weak_ptr<Label>(label);
    return sprite;
}

namespace {

// The node's box in its parent's space, united with its children's.
Rect unionBox(const Node& n) { return n.getUnionBoundingBox(); }

}  // namespace

std::shared_ptr<Sprite> createSimpleButton(const std::string& image, const std::string& text, bool movable,
                                           std::function<void()> onClick) {
    auto sprite = Sprite::create(image);
    if (!text.empty()) {
        auto label = Label::createWithSystemFont(text, "Arial", Label::kDefaultFontSize);
        label->setTextColor(Color4B(0, 0, 0, 255));
        Size s = sprite->getContentSize();
        label->setPosition(s.width / 2, s.height / 2);
        sprite->addChild(label);
    }
    auto listener = EventListenerTouch::create();
    // The handlers lock this on each call and give up once the sprite is gone, so the listener
    // does not keep the sprite alive.
    std::weak_ptr<Sprite> weak = sprite;
    listener->onTouchBegan = [weak](const Touch&, Event&) {
        auto s = weak.lock();
        if (!s) return false;
        s->setOpacity(128);
        return true;
    };
    listener->onTouchMoved = [weak, movable](const Touch& touch, Event& event) {
        auto s = weak.lock();
        if (!s) return;
        s->setOpacity(128);
        if (movable) {
            s->setPosition(s->getPosition() + touch.getDelta());
            event.stopPropagation();
        }
    };
    auto callback = std::make_shared<std::function<void()>>(std::move(onClick));
    listener->onTouchEnded = [weak, callback](const Touch& touch, Event&) {
        auto s = weak.lock();
        if (!s) return;
        Node* parent = s->getParent();
        // The box tested next is in the space of the sprite's parent, so the touch is brought
        // there first; without a parent the location is used as it stands.
        Vec2 inParent = parent ? parent->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
        if (unionBox(*s).containsPoint(inParent)) {
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(s.get());
            // `s` is still locked here, so the opacity can be restored below even if the callback
            // takes the sprite out of the scene.
            if (*callback) (*callback)();
        }
        s->setOpacity(255);
    };
    listener->onTouchCancelled = [weak](const Touch&, Event&) {
        if (auto s = weak.lock()) s->setOpacity(255);
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, sprite.get());
    return sprite;
}

void drawBoundingBox(const std::shared_ptr<Node>& parent, const std::shared_ptr<Node>& node, const Color4F& color) {
    if (!parent || !node) return;
    // The box is in the space of the node's own parent, so the outline falls on the node when
    // `parent` is that same node. It is measured once and does not follow later moves.
    Rect box = unionBox(*node);
    auto outline = DrawNode::create();
    outline->drawPolygon({{box.getMinX(), box.getMinY()}, {box.getMaxX(), box.getMinY()},
                          {box.getMaxX(), box.getMaxY()}, {box.getMinX(), box.getMaxY()}},
                         Color4F(0, 0, 0, 0), 1, color);
    parent->addChild(outline, 1000);
}

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\\n";  // a backslash, then the line break itself
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string valueText(const nlohmann::json& v) {
    if (v.is_string()) return quoted(v.get<std::string>());
    return v.dump();
}

void formatInto(std::string& out, const nlohmann::json& table, int depth) {
    const std::string indent(static_cast<size_t>(std::max(0, depth)) * 4, ' ');
    // Calls formatInto for nested values, which calls this again one level deeper. At depth 0 an
    // object with "a" holding the list [5] gives the lines ["a"] = {, then [1] = 5, indented by
    // four blanks, then the closing brace with a comma.
    auto entry = [&](const std::string& key, const nlohmann::json& value) {
        if (value.is_object() || value.is_array()) {
            out += indent + "[" + key + "] = {\n";
            formatInto(out, value, depth + 1);
            out += indent + "},\n";
        } else {
            out += indent + "[" + key + "] = " + valueText(value) + ",\n";
        }
    };
    if (table.is_object()) {
        for (auto it = table.begin(); it != table.end(); ++it) entry(quoted(it.key()), it.value());
    } else if (table.is_array()) {
        // A list's keys are its positions, counted from 1 as the game's tables count.
        for (size_t i = 0; i < table.size(); ++i) entry(std::to_string(i + 1), table[i]);
    }
}

}  // namespace

std::string formatTable(const nlohmann::json& table, int depth) {
    std::string out;
    formatInto(out, table, depth);
    return out;
}

void printTable(const nlohmann::json& table, int depth) {
    std::string text = formatTable(table, depth);
    size_t start = 0;
    while (start < text.size()) {
        // Each entry ends with a line break, so the search finds one whenever text is left. An
        // empty table or a bare value gives no text and logs nothing.
        size_t end = text.find('\n', start);
        DebugLog::log(text.substr(start, end - start));
        start = end + 1;
    }
}
