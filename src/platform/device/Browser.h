#pragma once
// Opens a web address outside the game, in the device's browser (store pages, the
// forum, a new app version). Only http and https addresses are opened: they come from
// server data, and any other scheme could start something else on the device.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    // The browser in use; a DesktopBrowser until one is installed.
    static Browser& current();
    // Installs a browser; null goes back to a DesktopBrowser.
    static void setCurrent(std::shared_ptr<Browser> browser);

    // False when the address is refused or could not be handed to the browser.
    virtual bool openUrl(const std::string& url) = 0;

    // An http or https address with a host, without spaces or control characters.
    static bool isWebUrl(std::string_view url);
};

}  // namespace platform
