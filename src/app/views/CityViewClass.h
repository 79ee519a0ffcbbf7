#pragma once
// How a full-screen view stands in the city. It registers itself by its `FOLDER` and
// `VIEW`, from its own file: `const bool registered = CityViewClass::add<MailView>();`. It is made by
// the screen base's `platform::ui::create<T>()` unless it names a maker of its own; a
// view that takes the data it is opened with is registered by `addReceiving`, and the
// data goes to its `receive`. A view that covers the screen over its backdrop takes the
// screen's size with `coverScreen`.
#include <functional>
#include <memory>

#include "app/scenes/CityScene.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class CityViewClass {
public:
    using Maker = std::function<std::shared_ptr<platform::Node>()>;

    // T takes no data. True, for the file's registration constant.
    template <class T>
    static bool add(Maker make = made<T>) {
        CityScene::registerView(T::FOLDER, T::VIEW, {std::move(make), nullptr});
        return true;
    }
    // T's `receive` takes the data the view is opened with.
    template <class T>
    static bool addReceiving(Maker make = made<T>) {
        CityScene::registerView(T::FOLDER, T::VIEW,
                                {std::move(make), [](platform::Node& view, const platform::Json& data) {
                                     if (auto* screen = dynamic_cast<T*>(&view)) screen->receive(data);
                                 }});
        return true;
    }

    // The view takes the visible screen's size and `background` is put, stretched, on the
    // city's background layer; gives the screen's size.
    static platform::Size coverScreen(platform::Node& view, const char* background) {
        const platform::Size screen = platform::Director::getInstance().getVisibleSize();
        view.setContentSize(screen);
        CityScene::putBackground(background, CityScene::Backdrop::Stretched);
        return screen;
    }

private:
    template <class T>
    static std::shared_ptr<platform::Node> made() {
        return platform::ui::create<T>();
    }
};
