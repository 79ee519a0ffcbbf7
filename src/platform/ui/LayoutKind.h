#pragma once
// The widget kinds a layout file may name, one row each: the kind's name, the keys it takes
// beside the ones every node has, how its node is made, how its keys are applied and how it
// takes its children. A new kind is one more row in LayoutKind.cpp (and one in
// docs/layout-format.md).
#include <functional>
#include <set>
#include <string>

#include "platform/scene/Node.h"

namespace platform::ui {

class LayoutFields;

struct LayoutKind {
    using Make = std::function<NodePtr(const LayoutFields& fields)>;
    using Apply = std::function<void(Node& node, const LayoutFields& fields)>;
    // Puts a built child (with the z its node gave) into the node; `where` names the child.
    using Adopt = std::function<void(Node& node, const NodePtr& child, int z, const std::string& where)>;

    std::string name;
    std::set<std::string> keys;
    Make make;
    Apply apply;  // the kind's own keys, before the keys every node has
    Adopt adopt;

    // The row of that kind, or null.
    static const LayoutKind* find(const std::string& name);
};

}  // namespace platform::ui
