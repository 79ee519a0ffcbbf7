#pragma once
// The scene-graph node: a tree of shared nodes, each with its own transform, look,
// lifecycle, schedules and actions. A parent owns its children; everything that calls
// back later holds a weak reference.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

class Node;
class Scene;
class Action;
class Renderer;
class NodeComponent;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// The shader a node draws with: normal, grey (each channel 0.4*(r+g+b), alpha kept), white
// (the untinted look) or dimmed white (colour x0.3 where alpha >= 0.1).
enum class Program { Normal, Grey, White, WhiteDimmed };

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int INVALID_TAG = -1;

    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A readable kind for logs and tests ("Node", "Sprite", ...).
    virtual const char* kind() const { return "Node"; }

    // ---- tree ----
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int localZOrder);
    void addChild(const NodePtr& child, int localZOrder, int tag);
    void addChild(const NodePtr& child, int localZOrder, const std::string& name);
    // Removing a node that has no parent does nothing. cleanup stops its actions and schedules.
    void removeFromParent(bool cleanup = true);
    void removeChild(const NodePtr& child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Moves this node under another parent keeping its world position.
    void reparent(const NodePtr& newParent, int localZOrder = 0);

    NodePtr getChildByTag(int tag) const;
    NodePtr getChildByName(const std::string& name) const;
    // Deep search below this node (the node itself excluded), depth-first pre-order;
    // names repeat, the first match wins.
    NodePtr findByName(const std::string& name) const;
    // Children in drawing order: local z, then arrival order.
    const std::vector<NodePtr>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    template <class T>
    std::vector<std::shared_ptr<T>> getChildrenOfKind() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& c : getChildren())
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.push_back(t);
        return out;
    }
    Node* getParent() const { return _parent; }
    NodePtr getParentPtr() const;
    // The scene this node is in, if it is in one.
    Scene* getScene() const;

    // ---- identity ----
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    // Free slot for the game (a record, a row) attached to the node.
    std::any& userData() { return _userData; }
    // The game object bound to this node (a view class), owned by it; one at a time, a
    // new one replaces the old. It hears the node's enter and exit.
    void setComponent(std::shared_ptr<NodeComponent> component);
    NodeComponent* getComponent() const { return _component.get(); }

    // ---- geometry ----
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Anchor in fractions of the content size (0..1). Scenes and layers ignore it for
    // position, as the game expects: their origin is their bottom-left corner.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return _anchor; }
    Vec2 getAnchorPointInPoints() const { return {_anchor.x * _contentSize.width, _anchor.y * _contentSize.height}; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScale() const { return _scaleX; }  // meaningful when uniform
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise (the game's convention).
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZ; }
    void setGlobalZOrder(float z) { _globalZ = z; }
    float getGlobalZOrder() const { return _globalZ; }

    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The bounding box united with those of all visible descendants, in the parent's space.
    Rect getUnionBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // Whether a world point falls in the content rectangle (the hit test of touch listeners).
    bool hitTest(Vec2 worldPoint) const;

    // ---- look ----
    virtual void setVisible(bool v) { _visible = v; }
    bool isVisible() const { return _visible; }
    // Opacity 0..255. With cascade on (default for every node) a node's displayed
    // opacity is its own times its parent's displayed opacity / 255.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { _cascadeColor = on; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    // The program of this node; with `recursive` also of every descendant.
    void setProgram(Program p, bool recursive = false);
    Program getProgram() const { return _program; }

    // ---- lifecycle ----
    // Order: onEnter runs for a parent before its children (a child sees its parent
    // running); onExit runs for the children first, then the parent.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions, schedules and event listeners, and those of its descendants.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Callbacks the game attaches to a node's enter and exit (node events).
    void setOnEnterCallback(std::function<void()> cb) { _onEnterCallback = std::move(cb); }
    void setOnExitCallback(std::function<void()> cb) { _onExitCallback = std::move(cb); }

    // ---- schedules (stop while the node is off the stage, die on cleanup) ----
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A callback every `interval` seconds (0: every frame), `repeat` extra times after the
    // first (-1: for ever), first after `delay`. A key replaces an earlier one of the same key.
    void schedule(std::function<void(float)> callback, float interval, int repeat, float delay, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // ---- actions (die with the node, pause while it is off the stage) ----
    Action* runAction(const ActionPtr& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Pauses and resumes this node's schedules and actions. A paused node stays paused
    // when it leaves and re-enters the stage.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // ---- drawing ----
    // Drawing happens in the renderer, which walks the tree; a node only describes itself.
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform) {}
    // Children are drawn by the renderer; a node that draws them itself (clipping) says so.
    virtual bool drawsOwnChildren() const { return false; }

protected:
    // Called when the content size, anchor or similar changes; subclasses re-lay out.
    virtual void onTransformChanged() {}
    virtual void onChildAdded(const NodePtr& child) {}
    void sortChildrenIfNeeded() const;

private:
    void insertChild(const NodePtr& child, int localZOrder, int tag, const std::string& name);
    void detachChild(size_t index, bool cleanup);

    std::string _name;
    int _tag = INVALID_TAG;
    std::any _userData;

    Vec2 _position;
    Vec2 _anchor;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    int _localZ = 0;
    float _globalZ = 0;
    bool _ignoreAnchor = false;

    bool _visible = true;
    uint8_t _opacity = 255;
    bool _cascadeOpacity = true;
    Color3B _color;
    bool _cascadeColor = true;
    Program _program = Program::Normal;

    bool _running = false;
    bool _paused = false;
    std::function<void()> _onEnterCallback, _onExitCallback;

    Node* _parent = nullptr;  // not owning: the parent owns us
    mutable std::vector<NodePtr> _children;
    // Declared after the children: it goes first when the node is destroyed.
    std::shared_ptr<NodeComponent> _component;
    mutable bool _childrenDirty = false;
    uint64_t _arrival = 0;  // order of arrival among siblings
    static uint64_t s_arrivalCounter;

    bool canAdopt(const Node* child) const;

    friend class Director;
    friend class Scheduler;
    friend class ActionManager;
};

}  // namespace platform
