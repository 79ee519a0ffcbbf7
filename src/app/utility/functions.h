#pragma once
// Helpers for the developers' screens: a labelled panel sprite, a sprite button that can
// be dragged around, the outline of a node's box, and a printer of nested tables.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
class Sprite;
class Scale9Sprite;
struct Color4F;
}  // namespace platform

struct TouchableSpriteOptions {
    std::string image;
    platform::Size size;
    std::string label;
    platform::Color3B labelColor;
};

// A nine-slice sprite of the image at the size, with the label centred across it at a
// height of the label's own height; the label is also the sprite's user data ("label").
std::shared_ptr<platform::Scale9Sprite> createTouchableSprite(const TouchableSpriteOptions& options);

// A sprite that answers taps without swallowing them: half transparent while held, the
// click sound and `onClick` when released inside itself and its children, opaque again
// after any end. A movable one follows the finger and takes the touch over.
std::shared_ptr<platform::Sprite> createSimpleButton(const std::string& image, const std::string& text, bool movable,
                                                     std::function<void()> onClick);

// The outline of the box around the node and its children, added to `parent` at z 1000.
void drawBoundingBox(const std::shared_ptr<platform::Node>& parent, const std::shared_ptr<platform::Node>& node,
                     const platform::Color4F& color);

// The table's entries, one a line, indented four blanks per depth (see the source for
// the form); written to the debug output.
std::string formatTable(const nlohmann::json& table, int depth = 0);
void printTable(const nlohmann::json& table, int depth = 0);
