#pragma once
// A node class that holds its own ViewScope: `class TeamView : public platform::ScopedNode<platform::Node>`.
// The scope is dropped when the node leaves the stage, after the node's own onExit (and
// its children's) has run; keep, whileAlive and delayCall are the node's own, so every
// view, dialog, scene and battle layer hands out its callbacks the same way.
//
// A subclass that overrides onExit calls the base's onExit as usual (through this class:
// `ScopedNode::onExit()`), or its scope stays up until the node goes.
#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/ViewScope.h"

namespace platform {

template <class Base>
class ScopedNode : public Base {
public:
    using Base::Base;

    void keep(Registration registration) { _scope.keep(std::move(registration)); }
    void keep(const std::shared_ptr<HttpRequest>& request) { _scope.keep(request); }
    template <class F>
    auto whileAlive(F fn) const {
        return _scope.whileAlive(std::move(fn));
    }
    template <class F>
    auto whileAliveForLife(F fn) const {
        return _scope.whileAliveForLife(std::move(fn));
    }
    void delayCall(float seconds, std::function<void()> fn) { _scope.delayCall(seconds, std::move(fn)); }
    ViewScope& scope() { return _scope; }
    const ViewScope& scope() const { return _scope; }

    void onExit() override {
        Base::onExit();
        _scope.drop();
    }

private:
    ViewScope _scope{static_cast<Node&>(*this)};
};

}  // namespace platform
