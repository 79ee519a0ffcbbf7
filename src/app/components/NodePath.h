#pragma once
// A node reached by a path of child names ("Panel_1/Panel_3/Text_3"), one level at a
// time, for layouts that repeat a name in several panels, where a deep find by name would
// stop at the first panel.
#include <string_view>

#include "platform/scene/Node.h"

class NodePath {
public:
    // The node at `path` below `root`; null when a step of it is missing.
    static platform::NodePtr find(const platform::NodePtr& root, std::string_view path);
};
