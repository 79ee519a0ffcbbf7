#include "app/common/ViewScope.h"

#include "platform/net/HttpRequest.h"

ViewScope::ViewScope() : _alive(std::make_shared<const Life>()) {}

ViewScope::~ViewScope() { drop(); }

void ViewScope::keep(platform::Registration registration) { _registrations.push_back(std::move(registration)); }

void ViewScope::keep(const std::shared_ptr<platform::HttpRequest>& request) {
    if (!request) return;
    request->setOwner(_alive);
    _requests.push_back(request);
}

void ViewScope::drop() {
    // Taken out first: undoing an entry may run code that keeps something new, which
    // belongs to the next life of the view.
    auto registrations = std::move(_registrations);
    auto requests = std::move(_requests);
    _registrations.clear();
    _requests.clear();
    _alive = std::make_shared<const Life>();
    for (auto& request : requests)
        if (auto r = request.lock()) r->cancel();
    registrations.clear();
}
