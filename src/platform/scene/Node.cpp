/*
 * Runs the scene tree: parents hold their children by shared pointers, children point back with
 * raw ones, and the drawing order is sorted only when the list is asked for. Entering and leaving
 * the stage travels down the tree and resumes or pauses the schedules and actions that the
 * director's managers hold for each node. Transforms and displayed colours are worked out on each
 * call by climbing the parents, with nothing cached. A node must be owned by a shared_ptr before
 * it is removed through itself or reparented, as both use shared_from_this.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/NodeComponent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace platform {

// Shared by all nodes and only ever raised, so among siblings of equal z the latest arrival sorts
// last.
uint64_t Node::s_arrivalCounter = 0;

namespace {

// A negative or NaN delay or interval counts as 0.
float nonNegative(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children outlive us only if someone else holds them; they must not point back.
    for (auto& child : _children) child->_parent = nullptr;
    // Nothing may call back into a node that is gone. During a director teardown the
    // managers are being dropped anyway and current() is null.
    if (Director* d = Director::current()) {
        d->getScheduler().unscheduleAllForTarget(this);
        d->getActionManager().removeAllActionsFromTarget(this);
        d->getEventDispatcher().forgetTarget(this);
    }
}

// ---------------------------------------------------------------- tree

bool Node::canAdopt(const Node* child) const {
    if (!child) {
        Log::error("node: addChild: the child is null");
        return false;
    }
    if (child->_parent) {
        Log::error("node: addChild: the child already has a parent");
        return false;
    }
    // Climbs from this node to the root. If a root A holds B, B.addChild(A) meets A here and is
    // refused; the cycle would otherwise trap every walk up the parents.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child) {
            Log::error("node: addChild: a node cannot be added below itself");
            return false;
        }
    }
    return true;
}

// Keeps the z, tag and name the child already carries. The check must come first, since the next
// line reads through the child.
void Node::addChild(const NodePtr& child) {
    if (!canAdopt(child.get())) return;
    insertChild(child, child->_localZ, child->_tag, child->_name);
}

void Node::addChild(const NodePtr& child, int localZOrder) {
    if (!canAdopt(child.get())) return;
    insertChild(child, localZOrder, child->_tag, child->_name);
}

void Node::addChild(const NodePtr& child, int localZOrder, int tag) {
    if (!canAdopt(child.get())) return;
    insertChild(child, localZOrder, tag, child->_name);
}

void Node::addChild(const NodePtr& child, int localZOrder, const std::string& name) {
    if (!canAdopt(child.get())) return;
    insertChild(child, localZOrder, child->_tag, name);
}

void Node::insertChild(const NodePtr& child, int localZOrder, int tag, const std::string& name) {
    child->_parent = this;
    child->_localZ = localZOrder;
    child->_tag = tag;
    // Some overloads pass the child's own name by reference; then there is nothing to copy.
    if (&name != &child->_name) child->_name = name;
    child->_arrival = ++s_arrivalCounter;
    _children.push_back(child);
    _childrenDirty = true;
    // Under a running parent the child enters at once, with its parent link and list entry already
    // in place for its callbacks. Otherwise it enters when this node does.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    onChildAdded(child);
}

void Node::removeFromParent(bool cleanup) {
    if (!_parent) return;
    _parent->removeChild(shared_from_this(), cleanup);
}

void Node::removeChild(const NodePtr& child, bool cleanup) {
    if (!child || child->_parent != this) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    NodePtr child = _children[index];  // keeps it alive through its callbacks
    // Exit and cleanup run while the child is still linked, so their callbacks can still reach the
    // parent.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks above may have changed our children; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
    // A callback may have moved the child under another parent; that new link must not be cleared.
    if (child->_parent == this) child->_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (auto child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (auto child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Take the list first, so that callbacks that touch our children see a settled tree.
    std::vector<NodePtr> children;
    children.swap(_children);
    _childrenDirty = false;
    for (auto& child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (child->_parent == this) child->_parent = nullptr;
    }
}

// Only the position is converted; scale and rotation stay local, so the node can look different
// under a scaled parent. With unscaled parents and zero anchors, a node at (10, 10) under a parent
// at (100, 50) has world position (110, 60), and under a new parent at (60, 40) it gets (50, 20).
// Under the same parent only the z changes.
void Node::reparent(const NodePtr& newParent, int localZOrder) {
    if (!newParent || newParent.get() == _parent) {
        if (newParent) setLocalZOrder(localZOrder);
        return;
    }
    for (const Node* n = newParent.get(); n; n = n->_parent) {
        if (n == this) {
            Log::error("node: reparent: a node cannot move below itself");
            return;
        }
    }
    // The old parent may hold the last reference, and the node must live until it is added again.
    NodePtr self = shared_from_this();
    Vec2 world = _parent ? _parent->convertToWorldSpace(_position) : _position;
    // Without cleanup, so that actions, schedules and listeners survive the move. Under a running
    // parent the node still goes through its exit callbacks.
    removeFromParent(false);
    newParent->addChild(self, localZOrder);
    setPosition(newParent->convertToNodeSpace(world));
}

NodePtr Node::getChildByTag(int tag) const {
    for (auto& c : getChildren())
        if (c->_tag == tag) return c;
    return nullptr;
}

NodePtr Node::getChildByName(const std::string& name) const {
    for (auto& c : getChildren())
        if (c->_name == name) return c;
    return nullptr;
}

NodePtr Node::findByName(const std::string& name) const {
    for (auto& c : getChildren()) {
        if (c->_name == name) return c;
        if (auto found = c->findByName(name)) return found;
    }
    return nullptr;
}

// Returns the live list, not a copy. Code that may add or remove children while looping must copy
// it first, as the lifecycle methods do.
const std::vector<NodePtr>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

void Node::sortChildrenIfNeeded() const {
    if (!_childrenDirty) return;
    // std::sort does not keep equal elements in order, but arrival numbers are unique, so no two
    // siblings tie. Children as (z, arrival) of (0, 5), (0, 3), (-1, 9) come out as (-1, 9), (0,
    // 3), (0, 5).
    std::sort(_children.begin(), _children.end(), [](const NodePtr& a, const NodePtr& b) {
        if (a->_localZ != b->_localZ) return a->_localZ < b->_localZ;
        return a->_arrival < b->_arrival;
    });
    _childrenDirty = false;
}

NodePtr Node::getParentPtr() const { return _parent ? _parent->shared_from_this() : nullptr; }

// Judges by the root alone: a subtree whose root is not a Scene gives null.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(Vec2 p) { _position = p; }

void Node::setAnchorPoint(Vec2 a) {
    if (a == _anchor) return;
    _anchor = a;
    onTransformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchor = ignore; }

// An unchanged size returns early, which spares subclasses a new layout. A real change also moves
// the anchor in points, as that is a fraction of the size.
void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    onTransformChanged();
}

void Node::setScale(float s) { _scaleX = _scaleY = s; }
void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
}
void Node::setScaleX(float sx) { _scaleX = sx; }
void Node::setScaleY(float sy) { _scaleY = sy; }
void Node::setRotation(float degrees) { _rotation = degrees; }

void Node::setLocalZOrder(int z) {
    if (z == _localZ) return;
    _localZ = z;
    if (_parent) {
        // A node that changes its z comes last among the siblings of its new z.
        _arrival = ++s_arrivalCounter;
        _parent->_childrenDirty = true;
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    // position · (anchor offset when the anchor does not place the node) · rotation ·
    // scale · -anchor. Rotation is clockwise in degrees.
    const Vec2 ap = getAnchorPointInPoints();
    // Most nodes stand upright: their cosine and sine are known, down to the sign of the zero.
    float cs = 1, sn = std::signbit(_rotation) ? 0.0f : -0.0f;
    // The values set above match what this branch would give for zero: a rotation of +0 leads to
    // the sine of -0, which is -0.
    if (_rotation != 0) {
        // The minus turns clockwise degrees into the counter-clockwise angle of the maths
        // functions. At 90 degrees cs is about 0 and sn is -1, so the point (1, 0) goes to (0,
        // -1).
        const double rad = -static_cast<double>(_rotation) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    AffineTransform t;
    t.a = cs * _scaleX;
    t.b = sn * _scaleX;
    t.c = -sn * _scaleY;
    t.d = cs * _scaleY;
    Vec2 origin = _position;
    if (_ignoreAnchor) origin += ap;
    // Places the node so that its anchor point lands on origin. With size 100x50, anchor (0.5,
    // 0.5), position (200, 100) and no scale, ap is (50, 25) and the corner falls at (150, 75). If
    // the anchor is ignored, origin is (250, 125) and the corner stays at (200, 100); at scale 2
    // it moves to (150, 75), because scaling still works about the anchor.
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent's transform goes outside what is gathered so far: a point passes through this
    // node first and the root last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// Here (0, 0) means the anchor point: with size 100x50 and anchor (0.5, 0.5) it becomes (50, 25)
// before the transform.
Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// The point is brought into node space instead of the rectangle into world space, so rotated and
// scaled nodes are tested against their true shape. Visibility plays no part.
bool Node::hitTest(Vec2 worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getUnionBoundingBox() const {
    // Empty boxes (plain containers) do not stretch the union to their origin.
    auto empty = [](const Rect& r) { return r.size.width == 0 && r.size.height == 0; };
    Rect own(0, 0, _contentSize.width, _contentSize.height);
    // Only 0 by 0 counts as empty; a box with a width but no height still joins the union.
    bool have = !empty(own);
    Rect local = own;
    // A child's box comes back in this node's space, so it can be united directly. For a 0x0
    // container whose only child covers (10, 10) to (30, 30), the union is just that box, without
    // the origin.
    for (auto& c : getChildren()) {
        // A hidden child takes its whole subtree out of the union.
        if (!c->_visible) continue;
        Rect r = c->getUnionBoundingBox();
        if (empty(r)) continue;
        local = have ? local.unionWithRect(r) : r;
        have = true;
    }
    return getNodeToParentTransform().applyToRect(local);
}

// ---------------------------------------------------------------- look

void Node::setOpacity(uint8_t opacity) { _opacity = opacity; }

uint8_t Node::getDisplayedOpacity() const {
    // The parent's switch decides, not this node's own. A parent that does not cascade also cuts
    // off everything above it.
    if (!_parent || !_parent->_cascadeOpacity) return _opacity;
    // Integer division rounds down at each level: 128 under a parent displayed at 128 gives 16384
    // / 255 = 64.
    return static_cast<uint8_t>(static_cast<unsigned>(_opacity) * _parent->getDisplayedOpacity() / 255u);
}

void Node::setColor(const Color3B& color) { _color = color; }

Color3B Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) return _color;
    Color3B p = _parent->getDisplayedColor();
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); };
    return {mul(_color.r, p.r), mul(_color.g, p.g), mul(_color.b, p.b)};
}

void Node::setProgram(Program p, bool recursive) {
    _program = p;
    if (recursive)
        for (auto& c : _children) c->setProgram(p, true);
}

// ---------------------------------------------------------------- lifecycle

void Node::onEnter() {
    // Set before any callback runs, so a child added by one of them enters at once through
    // insertChild.
    _running = true;
    // A node stopped by pause() enters without waking its schedules and actions; resume() does
    // that later.
    if (!_paused) {
        Director& d = Director::getInstance();
        d.getScheduler().resumeTarget(this);
        d.getActionManager().resumeTarget(this);
    }
    if (_onEnterCallback) _onEnterCallback();
    // The local copy keeps the component alive even if its own callback replaces it.
    if (auto component = _component) component->onNodeEnter(*this);
    // Copy: a callback may add or remove children.
    std::vector<NodePtr> children = getChildren();
    // The list may have gone stale: a child removed by a sibling's callback is no longer ours, and
    // one added by the callbacks above has already entered. Both are skipped.
    for (auto& c : children)
        if (c->_parent == this && !c->_running) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<NodePtr> children = getChildren();
    for (auto& c : children)
        if (c->_parent == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<NodePtr> children = getChildren();
    for (auto& c : children)
        if (c->_parent == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    std::vector<NodePtr> children = getChildren();
    for (auto& c : children)
        if (c->_parent == this && c->_running) c->onExit();
    // From here until the next onEnter, new schedules and actions start paused.
    _running = false;
    Director& d = Director::getInstance();
    d.getScheduler().pauseTarget(this);
    d.getActionManager().pauseTarget(this);
    d.getEventDispatcher().cancelTouchesForTarget(this);
    if (_onExitCallback) _onExitCallback();
    if (auto component = _component) component->onNodeExit(*this);
}

void Node::setComponent(std::shared_ptr<NodeComponent> component) { _component = std::move(component); }

// Works whether or not the node is running. The tree and the paused flag stay as they are, so the
// node can be added again, but its schedules and actions must then be set up anew.
void Node::cleanup() {
    Director& d = Director::getInstance();
    d.getActionManager().removeAllActionsFromTarget(this);
    d.getScheduler().unscheduleAllForTarget(this);
    d.getEventDispatcher().removeEventListenersForTarget(this);
    // The copy keeps the children alive and the loop valid while overridden cleanups run; their
    // order does not matter, so no sort is needed.
    std::vector<NodePtr> children = _children;
    for (auto& c : children) c->cleanup();
}

// ---------------------------------------------------------------- schedules

void Node::scheduleUpdate(int priority) {
    // The last argument starts the schedule paused while the node is off the stage or paused, so
    // it can be set up before the node is added.
    Director::getInstance().getScheduler().scheduleUpdate(this, priority, !_running || _paused);
}

void Node::unscheduleUpdate() { Director::getInstance().getScheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                    const std::string& key) {
    Director::getInstance().getScheduler().schedule(this, key, std::move(callback), nonNegative(interval), repeat,
                                                    nonNegative(delay), !_running || _paused);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat of 0 means no calls beyond the first, so the interval has no effect.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance().getScheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance().getScheduler().unscheduleAllForTarget(this); }

// ---------------------------------------------------------------- actions

Action* Node::runAction(const ActionPtr& action) {
    if (!action) return nullptr;
    Director::getInstance().getActionManager().addAction(action, this, !_running || _paused);
    // The returned pointer does not own the action; it must not be used once the last shared
    // reference is gone.
    return action.get();
}

void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance().getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, const_cast<Node*>(this));
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// Stops this node alone; its children are not visited.
void Node::pause() {
    _paused = true;
    Director& d = Director::getInstance();
    d.getScheduler().pauseTarget(this);
    d.getActionManager().pauseTarget(this);
}

// Schedules and actions need both flags right: running and not paused. After pause, exit, resume
// and enter, resume() only clears the flag and onEnter wakes them.
void Node::resume() {
    _paused = false;
    if (!_running) return;  // off the stage it stays still until it enters
    Director& d = Director::getInstance();
    d.getScheduler().resumeTarget(this);
    d.getActionManager().resumeTarget(this);
}

}  // namespace platform
