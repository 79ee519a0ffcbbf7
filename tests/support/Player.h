#pragma once
// Plays the running scene as a person does: taps at a widget's on-screen centre that go
// through the real touch dispatch, typing into whatever field holds the keyboard, and the
// back key. Before a tap it asks the dispatcher who would take a touch at that point
// (EventDispatcher::claimantsAt) and refuses, naming both, when something else would:
// a finger that lands on the wrong widget is a fault of the screen, not of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::test {

class Harness;

class Player {
public:
    explicit Player(Harness& harness) : _harness(harness) {}

    // The visible node named `name` (a deep find below `root`, the running scene by
    // default). Of several, the one a tap at its centre reaches, else the first.
    NodePtr find(const std::string& name, const NodePtr& root = nullptr) const;
    // Every visible node named `name` below `root`, in drawing order.
    std::vector<NodePtr> findAll(const std::string& name, const NodePtr& root = nullptr) const;

    // Taps the visible widget named `name` at its centre; fails when there is none or
    // another one would take the touch there.
    ::testing::AssertionResult tap(const std::string& name, const NodePtr& root = nullptr);
    // Taps at the node's centre; the touch must reach `receiver` (the node itself when
    // null), as a dialogue's box is tapped through the layer that holds it.
    ::testing::AssertionResult tap(const NodePtr& node, const NodePtr& receiver = nullptr);
    // Whether a tap at the node's centre would reach `receiver` (the node when null): it,
    // or a node inside it, is among the claimants before any swallowing one. The message
    // names who would take the tap instead.
    ::testing::AssertionResult reaches(const Node& node, const Node* receiver = nullptr) const;
    // Typed text, as the window delivers it, into the field that holds the keyboard; fails
    // when none does. A line feed is the return key, a backspace ('\b') deletes.
    ::testing::AssertionResult type(const std::string& text);
    void back();

    // "scene/tipsLayer/…/name": the names (or kinds) from the scene down to the node.
    static std::string describe(const Node* node);
    // The names of the visible nodes that would take a tap at their own centre, for a
    // person writing a new step.
    std::vector<std::string> tappable(const NodePtr& root = nullptr) const;

private:
    NodePtr rootOr(const NodePtr& root) const;
    Harness& _harness;
};

}  // namespace platform::test
