#pragma once
// How a city view registers its class with the city scene, from its own file:
// `const bool registered = CityViewClass::add<TeamView>();` under the view's `FOLDER` and
// `VIEW`. The city makes the view with `platform::ui::create<T>()` (or the maker given)
// and hands it the view data through `T::receive`.
#include <functional>
#include <memory>
#include <utility>

#include "app/scenes/CityScene.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class CityViewClass {
public:
    template <class T>
    static bool add(std::function<std::shared_ptr<T>()> make = [] { return platform::ui::create<T>(); }) {
        CityScene::registerView(T::FOLDER, T::VIEW,
                                {[make = std::move(make)] { return make(); },
                                 [](platform::Node& view, const platform::Json& data) {
                                     if (auto* shown = dynamic_cast<T*>(&view)) shown->receive(data);
                                 }});
        return true;
    }
};
