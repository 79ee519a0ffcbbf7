#pragma once
// Runs the actions of every node. Actions are bound to their target: they pause with it,
// and they die when it is cleaned up or destroyed.
//
// Rules:
// - Targets are stepped in the order they got their first action, a target's actions in
//   the order they were added. An action added during an update first steps in the next
//   update, so an action of duration d started anywhere is done after d seconds of frames.
// - A finished action is stopped and dropped; a removed one is dropped where it stands
//   (not stopped, as its node may be going away).
// - Adding and removing actions, and removing or destroying nodes, from inside an action
//   (a function it calls) is safe: a node is kept alive until its actions' step is over.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(const ActionPtr& action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActionsInTarget(Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Steps every running action by dt (already time-scaled by the director).
    void update(float dt);

private:
    struct Element;
    // Takes the target's entry out of the tables. The caller lets the result go only once
    // the tables are consistent again, because dropping actions can destroy nodes whose
    // destructors call back into the manager.
    std::unique_ptr<Element> detach(Node* target);
    template <class Pred>
    void removeWhere(Node* target, Pred pred, bool firstOnly);

    std::unordered_map<Node*, std::unique_ptr<Element>> _targets;
    std::vector<Node*> _order;  // targets in the order they got their first action
    Element* _current = nullptr;  // the target being stepped
    bool _currentRemoved = false;  // ... and it lost all its actions meanwhile
    std::unique_ptr<Element> _detachedCurrent;  // keeps that entry alive until its step ends
    uint64_t _frame = 0;  // counts updates; actions added during one wait for the next
    bool _updating = false;
};

}  // namespace platform
