#pragma once
// What the result views do to their labels again and again: a string put
// into whatever text node the layout holds, and the black outline of 2 px that every
// caption of these views wears.
#include <cstdint>
#include <string>

#include "platform/scene/Node.h"

class ResultLabels {
public:
    // Sets the string of a Text widget or a Label; nothing for another node or null.
    static void set(const platform::NodePtr& node, const std::string& s);
    // Black, 2 px.
    static void outline(const platform::NodePtr& node);
    // The width of what the node shows (its content size).
    static float width(const platform::NodePtr& node);
};
