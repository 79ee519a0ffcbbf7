#pragma once
// The launcher's class maker. A launcher class is an engine node kind (a scene, a node)
// with a class name, made in two steps: the node is made, then its `ctor` runs with the
// creation's arguments. Running `ctor` after the node exists lets it add children and
// hand out weak references to itself. A class without a `ctor` of its own gets the empty
// one.
//
//   class LauncherScene : public LauncherClass<LauncherScene, platform::Scene> {
//   public:
//       static constexpr const char* CLASS_NAME = "LauncherScene";
//       void ctor();
//   };
//   auto scene = LauncherScene::create();
#include <memory>
#include <string_view>
#include <utility>

template <class Derived, class Base>
class LauncherClass : public Base {
public:
    template <class... Args>
    static std::shared_ptr<Derived> create(Args&&... args) {
        auto object = std::make_shared<Derived>();
        object->ctor(std::forward<Args>(args)...);
        return object;
    }

    // The class's name, as the launcher's classes record it.
    std::string_view getClassName() const { return Derived::CLASS_NAME; }

    void ctor() {}
};
