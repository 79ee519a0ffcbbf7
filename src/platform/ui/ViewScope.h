#pragma once
// What a node on the stage owns of the work it starts: the registrations it makes (bus
// entries, schedules, listeners), the requests it sends, the delays it asks for and the
// callbacks it hands out. Leaving the stage ends all of it at once: the registrations are
// undone, the requests cancelled, and every callback handed out so far does nothing from
// then on. A node that comes back starts afresh; what it needs again it makes again (in
// its onEnter), or it hands it out for its life (whileAliveForLife): its own
// listener or schedule made once when it is built, which pauses while the node is off the
// stage and must answer again when it returns (a cell a list takes off and puts back).
//
// Every view, dialog, scene and battle layer holds one, so that no callback checks by hand
// whether its node is still there:
// - a node class derives from `platform::ScopedNode<Base>` (ScopedNode.h), which holds the
//   scope, drops it when the node leaves the stage and offers keep, whileAlive and
//   delayCall as the node's own;
// - a layout-bound view (a component of its node) holds a ViewScope attached to the node's
//   weak pointer and drops it on the node's exit.
//
// Before anything owns the node (its constructor), callbacks can already be handed out:
// they answer once the node is owned, and do nothing while it is not.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Registration.h"

namespace platform {

class HttpRequest;
class Node;

class ViewScope {
public:
    // The scope of `node`, held by that node itself (a member of it or of a base), so the
    // scope never outlives it.
    explicit ViewScope(Node& node);
    // The scope of a node known later by its weak pointer (a component of the node, made
    // before it is attached): callbacks made before attach do nothing.
    ViewScope();
    void attach(std::weak_ptr<Node> node) { _weak = std::move(node); }
    ~ViewScope();
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

    // Holds the registration until the node leaves the stage (or goes).
    void keep(Registration registration);
    // The request reports to its listener only while the node is there, and is cancelled
    // when the node leaves.
    void keep(const std::shared_ptr<HttpRequest>& request);

    // A callback that calls `fn` while the node lives and has not left the stage since the
    // callback was made; otherwise it does nothing (and returns a default value, for a
    // callback that answers one). The node is held for the length of the call, so `fn`
    // may remove the node it belongs to.
    template <class F>
    auto whileAlive(F fn) const {
        return guarded(std::weak_ptr<const Life>(_alive), std::move(fn));
    }
    // The same through every exit and entry: the callback does nothing only once the node
    // has gone.
    template <class F>
    auto whileAliveForLife(F fn) const {
        return guarded(std::weak_ptr<const Life>(_forLife), std::move(fn));
    }

    // `fn` once after `seconds` (the next frame for 0), unless the node leaves first.
    void delayCall(float seconds, std::function<void()> fn);

    // Undoes and cancels everything kept and ends the callbacks handed out so far (not
    // those made for life).
    void drop();

    // Registrations and requests held now.
    size_t keptCount() const { return _registrations.size() + _requests.size(); }

private:
    // One life of the node on the stage: callbacks and requests handed out during it hold
    // it weakly, and a drop starts a new one.
    struct Life {};

    // The node as the callbacks reach it: by its weak pointer once something owns it; a
    // callback made before that keeps the node's address, which is safe to read while the
    // token it holds lives (the token dies with this scope, which dies with the node).
    struct Target {
        std::weak_ptr<Node> owned;
        Node* early = nullptr;
        std::shared_ptr<Node> lock() const;
    };
    Target target() const;

    template <class F>
    auto guarded(std::weak_ptr<const Life> alive, F fn) const {
        // Callable only with what `fn` takes, so a listener setter with overloads for
        // several kinds of callback picks the right one.
        return [target = target(), alive = std::move(alive), fn = std::move(fn)]<class... A>
            requires std::invocable<F&, A...>
        (A&&... args) mutable {
            using Result = std::invoke_result_t<F&, A...>;
            if (alive.expired()) return Result();
            auto hold = target.lock();
            if (!hold) return Result();
            return fn(std::forward<A>(args)...);
        };
    }

    Node* _node = nullptr;        // the node holding this scope, for callbacks made before it is owned
    std::weak_ptr<Node> _weak;    // the node, once owned
    std::vector<Registration> _registrations;
    std::vector<std::weak_ptr<HttpRequest>> _requests;
    std::shared_ptr<const Life> _alive;
    std::shared_ptr<const Life> _forLife;
};

}  // namespace platform
