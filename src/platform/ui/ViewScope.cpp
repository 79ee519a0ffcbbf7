#include "platform/ui/ViewScope.h"

#include "platform/net/HttpRequest.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"

namespace platform {

ViewScope::ViewScope(Node& node)
    : _node(&node), _alive(std::make_shared<const Life>()), _forLife(std::make_shared<const Life>()) {}

ViewScope::ViewScope()
    : _alive(std::make_shared<const Life>()), _forLife(std::make_shared<const Life>()) {}

ViewScope::~ViewScope() {
    drop();
    _forLife.reset();
}

void ViewScope::keep(Registration registration) { _registrations.push_back(std::move(registration)); }

void ViewScope::keep(const std::shared_ptr<HttpRequest>& request) {
    if (!request) return;
    request->setOwner(_alive);
    _requests.push_back(request);
}

void ViewScope::delayCall(float seconds, std::function<void()> fn) {
    keep(Director::getInstance().getScheduler().performWithDelayGlobal(whileAlive(std::move(fn)), seconds));
}

void ViewScope::drop() {
    // Taken out first: undoing an entry may run code that keeps something new, which
    // belongs to the next life of the node.
    auto registrations = std::move(_registrations);
    auto requests = std::move(_requests);
    _registrations.clear();
    _requests.clear();
    _alive = std::make_shared<const Life>();
    for (auto& request : requests)
        if (auto r = request.lock()) r->cancel();
    registrations.clear();
}

ViewScope::Target ViewScope::target() const {
    Target t;
    if (!_weak.expired()) {
        t.owned = _weak;
    } else if (_node) {
        t.owned = _node->weak_from_this();
        if (t.owned.expired()) t.early = _node;
    }
    return t;
}

std::shared_ptr<Node> ViewScope::Target::lock() const {
    if (auto node = owned.lock()) return node;
    // Made before the node was owned: the callback's token is alive, so the node is too.
    return early ? early->weak_from_this().lock() : nullptr;
}

}  // namespace platform
