/*
 * Finds nodes by walking the visible tree, and turns taps, typed text and the back key into
 * harness input. A tap by name picks its node through find, which prefers one that reaches
 * accepts, then hands it to the tap by node, which asks reaches again before any touch is sent.
 * Refusals come back as assertion results that carry node paths built by describe. Nothing is
 * cached between calls: the tree and the dispatcher are read afresh each time.
 */
#include "support/Player.h"

#include <any>
#include <functional>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"
#include "support/Harness.h"

namespace platform::test {

namespace {
bool visibleUpTheChain(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// A node counts as inside itself, so a claimant that is the receiver passes as well as one below
// it.
bool isInside(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

std::string pointText(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}
}  // namespace

NodePtr Player::rootOr(const NodePtr& root) const {
    if (root) return root;
    // May be null when no scene runs; findAll, tappable and describe each check for that.
    return _harness.director().getRunningScene();
}

std::vector<NodePtr> Player::findAll(const std::string& name, const NodePtr& root) const {
    std::vector<NodePtr> found;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
        // Returning here drops the whole subtree, so a visible child of a hidden node is not
        // found.
        if (!node || !node->isVisible()) return;
        if (node->getName() == name) found.push_back(node);
        for (const auto& child : node->getChildren()) walk(child);
    };
    auto from = rootOr(root);
    // The walk tests visibility only from its start downward, so a hidden parent above `root` has
    // to be ruled out first.
    if (from && visibleUpTheChain(from.get())) walk(from);
    return found;
}

NodePtr Player::find(const std::string& name, const NodePtr& root) const {
    auto all = findAll(name, root);
    for (const auto& node : all)
        if (reaches(*node)) return node;
    // A covered node is still returned, so that tap fails with the message from reaches, which
    // names what lies in the way, and not with "no visible".
    return all.empty() ? nullptr : all.front();
}

::testing::AssertionResult Player::reaches(const Node& node, const Node* receiver) const {
    const Vec2 at = Harness::worldCentre(node);
    if (!receiver) receiver = &node;
    auto claimants = _harness.director().getEventDispatcher().claimantsAt(at);
    // A claimant can be null (a listener without a node). It never matches a receiver, but
    // describe can still name it below.
    for (const Node* claimant : claimants)
        if (claimant && isInside(claimant, receiver)) return ::testing::AssertionSuccess();
    if (claimants.empty())
        return ::testing::AssertionFailure() << "nothing would take a tap on " << describe(&node) << " at "
                                             << pointText(at);
    // back() is valid only because the empty list has returned above.
    return ::testing::AssertionFailure() << describe(claimants.back()) << " would take the tap meant for "
                                         << describe(&node) << " at " << pointText(at);
}

::testing::AssertionResult Player::tap(const std::string& name, const NodePtr& root) {
    auto node = find(name, root);
    if (!node) return ::testing::AssertionFailure() << "no visible " << name << " on " << describe(rootOr(root).get());
    return tap(node);
}

::testing::AssertionResult Player::tap(const NodePtr& node, const NodePtr& receiver) {
    if (!node) return ::testing::AssertionFailure() << "nothing to tap";
    if (auto reached = reaches(*node, receiver.get()); !reached) return reached;
    _harness.tap(Harness::worldCentre(*node));
    return ::testing::AssertionSuccess() << "tapped " << describe(node.get());
}

::testing::AssertionResult Player::type(const std::string& text) {
    if (!ui::TextField::getAttached()) return ::testing::AssertionFailure() << "no field holds the keyboard";
    auto& input = _harness.director().getEventDispatcher();
    // The window sends the text and the return key as separate events.
    std::string piece;
    // Pending text is flushed before each control character to keep the typed order: "ab\bc\n"
    // goes out as "ab", a delete, "c", "\n". Going byte by byte is fine for UTF-8, whose
    // multi-byte characters never contain these two values.
    for (char c : text) {
        if (c == '\b') {
            if (!piece.empty()) input.dispatchCustomEvent(ui::TextField::kTextInputEvent, std::any(piece));
            piece.clear();
            input.dispatchCustomEvent(ui::TextField::kTextDeleteEvent);
        } else if (c == '\n') {
            if (!piece.empty()) input.dispatchCustomEvent(ui::TextField::kTextInputEvent, std::any(piece));
            piece.clear();
            // Wrapped in std::string so the any holds the same type as the other text events; a
            // bare literal would be stored as const char*.
            input.dispatchCustomEvent(ui::TextField::kTextInputEvent, std::any(std::string("\n")));
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) input.dispatchCustomEvent(ui::TextField::kTextInputEvent, std::any(piece));
    _harness.step();
    return ::testing::AssertionSuccess();
}

void Player::back() { _harness.pressBack(); }

std::string Player::describe(const Node* node) {
    if (!node) return "(a listener without a node)";
    std::string path;
    for (const Node* n = node; n; n = n->getParent()) {
        std::string part = n->getName().empty() ? std::string("<") + n->kind() + ">" : n->getName();
        // Built from the leaf up, each parent put in front: "ok", then "box/ok", then
        // "<kind>/box/ok" for an unnamed root.
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

std::vector<std::string> Player::tappable(const NodePtr& root) const {
    std::vector<std::string> names;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
        if (!node || !node->isVisible()) return;
        // The cheap tests come first, so reaches queries the dispatcher only for named,
        // touch-enabled widgets. Names are not made unique: two widgets sharing one are listed
        // twice.
        if (auto* widget = dynamic_cast<ui::Widget*>(node.get());
            widget && widget->isTouchEnabled() && !node->getName().empty() && reaches(*node))
            names.push_back(node->getName());
        for (const auto& child : node->getChildren()) walk(child);
    };
    walk(rootOr(root));
    return names;
}

}  // namespace platform::test
