#pragma once
// What a view owns of the work it starts: the registrations it makes (bus entries,
// schedules, listeners), the requests it sends, and a liveness token for the callbacks
// it hands out. Leaving the stage ends all of it at once: the registrations are undone,
// the requests cancelled, and every callback handed out so far does nothing from then
// on. A view that comes back starts afresh; what it needs again it makes again.
//
// Hundreds of views hand callbacks to the bus, the scheduler and the server link; the
// scope lets each of them hold a view only as long as the view is there, instead of each
// callback checking by hand.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Registration.h"

namespace platform {
class HttpRequest;
class Node;
}  // namespace platform

class ViewScope {
public:
    ViewScope();
    ~ViewScope();
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

    // Holds the registration until the view leaves the stage (or goes).
    void keep(platform::Registration registration);
    // The request reports to its listener only while the view is there, and is
    // cancelled when the view leaves.
    void keep(const std::shared_ptr<platform::HttpRequest>& request);

    // Undoes and cancels everything kept and ends the callbacks handed out so far.
    void drop();

    // A callback that calls `fn` while `node` lives and this scope has not been dropped
    // since; otherwise it does nothing. The node is held for the length of the call, so
    // `fn` may remove the view it belongs to.
    template <class F>
    auto guard(std::weak_ptr<platform::Node> node, F fn) const {
        return [node = std::move(node), alive = std::weak_ptr<const Life>(_alive),
                fn = std::move(fn)](auto&&... args) mutable {
            auto hold = node.lock();
            if (!hold || alive.expired()) return;
            fn(std::forward<decltype(args)>(args)...);
        };
    }

    // The same for a node that is not owned yet when the callback is made (a dialog wiring
    // its buttons while it is built): the node is read from `node` when the callback runs.
    template <class F>
    auto guard(std::shared_ptr<const std::weak_ptr<platform::Node>> node, F fn) const {
        return [node = std::move(node), alive = std::weak_ptr<const Life>(_alive),
                fn = std::move(fn)](auto&&... args) mutable {
            auto hold = node->lock();
            if (!hold || alive.expired()) return;
            fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Registrations and requests held now.
    size_t keptCount() const { return _registrations.size() + _requests.size(); }

private:
    // One life of the view on the stage: callbacks and requests handed out during it hold
    // it weakly, and a drop starts a new one.
    struct Life {};
    std::vector<platform::Registration> _registrations;
    std::vector<std::weak_ptr<platform::HttpRequest>> _requests;
    std::shared_ptr<const Life> _alive;
};
