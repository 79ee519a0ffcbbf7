#pragma once
// A page shown over the game (the notice page on phones): a rectangle on the screen
// with an address loaded in it. Only web addresses (http and https) are loaded: the
// address comes from server data.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class WebView {
public:
    using Factory = std::function<std::shared_ptr<WebView>()>;

    virtual ~WebView() = default;

    // A new web view from the installed factory; a DesktopWebView by default.
    static std::shared_ptr<WebView> create();
    // Installs the factory; an empty one goes back to DesktopWebView.
    static void setCurrent(Factory factory);

    // Lower-left corner and size in screen points.
    virtual void setPosition(Vec2 position) = 0;
    virtual Vec2 getPosition() const = 0;
    virtual void setContentSize(Size size) = 0;
    virtual Size getContentSize() const = 0;
    // Loads the address; false (nothing loaded) for anything but http and https, or
    // after remove().
    virtual bool loadUrl(const std::string& url) = 0;
    virtual const std::string& getUrl() const = 0;
    // Takes the page off the screen for good.
    virtual void remove() = 0;
    virtual bool isRemoved() const = 0;
};

}  // namespace platform
