/*
 * Keeps one entry per node, holding its actions and a pause flag, and steps them all once per
 * update. The map finds an entry and a separate list gives the stepping order, so a node must
 * enter and leave both together. Actions may call back into the manager while they are stepped, so
 * update() walks a copy of the order, looks each node up again, and leaves the entry it is
 * stepping in place until its loop is over. Removals in that entry only empty slots, which are
 * compacted afterwards.
 */
#include "platform/scene/ActionManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {
struct Entry {
    ActionPtr action;          // null once removed while its target was being stepped
    uint64_t addedInFrame = 0;  // the update it was added in, or 0 outside updates
};
}  // namespace

// An entry without actions is dropped unless it is paused; then it stays, so that the pause also
// holds for actions added later.
struct ActionManager::Element {
    std::vector<Entry> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

std::unique_ptr<ActionManager::Element> ActionManager::detach(Node* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return nullptr;
    std::unique_ptr<Element> element = std::move(it->second);
    _targets.erase(it);
    std::erase(_order, target);
    if (element.get() != _current) return element;
    // The update loop is still inside this entry: keep it, hand over only its actions.
    _currentRemoved = true;
    auto doomed = std::make_unique<Element>();
    doomed->actions = std::move(element->actions);
    element->actions.clear();
    // Moving the pointer leaves the entry at its address, so the update loop can still read it and
    // finds an empty list. While it lives, a new entry for the same node cannot take that address
    // and be mistaken for _current.
    _detachedCurrent = std::move(element);
    return doomed;
}

void ActionManager::addAction(const ActionPtr& action, Node* target, bool paused) {
    if (!action || !target) {
        Log::warning("actions: addAction without an action or a target");
        return;
    }
    auto it = _targets.find(target);
    if (it == _targets.end()) {
        it = _targets.emplace(target, std::make_unique<Element>()).first;
        it->second->paused = paused;
        _order.push_back(target);
    } else if (paused) {
        // A node off the stage never advances; an explicit pause of the node stays.
        it->second->paused = true;
    }
    Element& e = *it->second;
    for (auto& entry : e.actions) {
        // An action holds a single elapsed time and target, so running it twice on one node would
        // step it twice per frame. Only this node's entry is searched.
        if (entry.action == action) {
            Log::warning("actions: the action is already running on this node");
            return;
        }
    }
    // The stamp lets the running update skip the new action. Outside updates it is 0, which
    // matches no frame because the counter is raised before stepping.
    e.actions.push_back({action, _updating ? _frame : 0});
    // Runs at once, even on a paused target, so an action that records a start value takes it now
    // and not at its first step.
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    // Collects every entry and frees them on return, since freeing one inside the loop could run
    // node destructors that change the map.
    std::vector<std::unique_ptr<Element>> doomed;
    while (!_targets.empty()) doomed.push_back(detach(_targets.begin()->first));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto doomed = detach(target);
}

template <class Pred>
void ActionManager::removeWhere(Node* target, Pred pred, bool firstOnly) {
    auto it = _targets.find(target);
    if (it == _targets.end()) return;
    Element* e = it->second.get();
    // Holds the matched actions until the function returns, so that none is destroyed while the
    // list is being walked or compacted.
    std::vector<ActionPtr> doomed;
    for (auto& entry : e->actions) {
        if (!entry.action || !pred(*entry.action)) continue;
        doomed.push_back(std::move(entry.action));
        entry.action.reset();
        if (firstOnly) break;
    }
    // In the entry being stepped, slots are only emptied, because erasing them would shift the
    // loop's indexes and make it skip an action.
    if (doomed.empty() || e == _current) return;  // the update loop compacts its entry itself
    std::erase_if(e->actions, [](const Entry& en) { return !en.action; });
    std::unique_ptr<Element> doomedElement;
    if (e->actions.empty() && !e->paused) doomedElement = detach(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto holds = [action](const Action& a) { return &a == action; };
    // Tried first, as it usually avoids a search through all nodes.
    Node* target = action->getOriginalTarget();
    auto it = _targets.find(target);
    if (it == _targets.end() ||
        std::none_of(it->second->actions.begin(), it->second->actions.end(),
                     [action](const Entry& en) { return en.action.get() == action; })) {
        // Not where its original target says: look everywhere.
        target = nullptr;
        for (auto& [t, e] : _targets) {
            for (auto& en : e->actions)
                if (en.action.get() == action) target = t;
            if (target) break;
        }
        if (!target) return;
    }
    removeWhere(target, holds, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    // This value never matches, even for an action that carries it, so untagged actions are not
    // removed by accident.
    if (tag == Action::INVALID_TAG) return;
    removeWhere(target, [tag](const Action& a) { return a.getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == Action::INVALID_TAG) return;
    removeWhere(target, [tag](const Action& a) { return a.getTag() == tag; }, false);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    auto it = _targets.find(target);
    if (it == _targets.end()) return nullptr;
    // Returns the earliest added match. The pointer is borrowed and does not keep the action
    // alive.
    for (auto& entry : it->second->actions)
        if (entry.action && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    auto it = _targets.find(target);
    if (it == _targets.end()) return 0;
    // Emptied slots can remain while the entry is being stepped, so the list's size would count
    // too many.
    return static_cast<size_t>(std::count_if(it->second->actions.begin(), it->second->actions.end(),
                                              [](const Entry& en) { return en.action != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto& [target, e] : _targets) n += getNumberOfRunningActionsInTarget(target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = _targets.find(target);
    // A node without an entry has nowhere to keep the flag, so pausing it here has no effect on
    // actions added later.
    if (it != _targets.end()) it->second->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = _targets.find(target);
    // If the entry was kept only for its pause, the next update finds it empty and drops it.
    if (it != _targets.end()) it->second->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second->paused;
}

void ActionManager::update(float dt) {
    // A frame started from inside an action would step everything twice.
    if (_updating) return;
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative steps.
    if (!(dt >= 0)) dt = 0;
    _updating = true;
    ++_frame;
    // A copy, because actions can add and remove nodes during the loop. Nodes added meanwhile wait
    // for the next update.
    const std::vector<Node*> order = _order;
    for (Node* target : order) {
        // The lookup uses only the pointer's value; the node itself is not touched until its entry
        // is known to exist.
        auto it = _targets.find(target);
        if (it == _targets.end()) continue;  // lost its actions earlier in this frame
        Element* e = it->second.get();
        if (e->paused) continue;
        // Holds the node while its actions run: one of them may remove it from its parent.
        std::shared_ptr<Node> keepAlive = target->weak_from_this().lock();
        _current = e;
        _currentRemoved = false;
        // Works by index and reads the size each round, because an action may add another and make
        // the vector reallocate. Pausing the node from inside an action ends its round at once.
        for (size_t i = 0; i < e->actions.size() && !_currentRemoved && !e->paused; ++i) {
            if (e->actions[i].addedInFrame == _frame) continue;
            ActionPtr action = e->actions[i].action;  // a removal from inside must not free it mid-step
            if (!action) continue;
            action->step(dt);
            if (_currentRemoved) break;
            // Still ours (not removed or replaced from inside) and finished: stop and drop it.
            if (e->actions[i].action != action || !action->isDone()) continue;
            action->stop();
            if (_currentRemoved) break;
            // Checked again because stop() may itself have changed the list.
            if (i < e->actions.size() && e->actions[i].action == action) e->actions[i].action.reset();
        }
        _current = nullptr;
        if (_currentRemoved) {
            _currentRemoved = false;
            // The parked entry is released only now that the loop no longer reads it. If the node
            // got new actions meanwhile, they are in a fresh entry that waits for the next update.
            _detachedCurrent.reset();
            continue;
        }
        std::erase_if(e->actions, [](const Entry& en) { return !en.action; });
        std::unique_ptr<Element> doomed;
        if (e->actions.empty() && !e->paused) doomed = detach(target);
    }
    _updating = false;
}

}  // namespace platform
