#pragma once
// An object of the game attached to a node: the view class bound to a loaded layout,
// whose node may be any kind the layout gave (a panel, a button, a picture). The node
// owns it, so it lives and dies with the node; it reaches the node back weakly. It hears
// the node's entering and leaving the stage, and names its class for the game's rules
// that compare class names (a tip guard, sound rules).
#include <string>

namespace platform {

class Node;

class NodeComponent {
public:
    virtual ~NodeComponent() = default;

    // The game's name of the class, compared by rules that look for a kind of view.
    virtual const std::string& getClassName() const = 0;

    // The node has entered the stage (after its own enter, before its children's).
    virtual void onNodeEnter(Node& node) {}
    // The node has left the stage (after its children left).
    virtual void onNodeExit(Node& node) {}
};

}  // namespace platform
