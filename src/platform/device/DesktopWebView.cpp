/*
 * Stores the address of a web view that draws nothing, after the same check the browser uses.
 */
#include "platform/device/DesktopWebView.h"

#include "platform/core/Log.h"
#include "platform/device/Browser.h"

namespace platform {

bool DesktopWebView::loadUrl(const std::string& url) {
    if (_removed) return false;
    if (!Browser::isWebUrl(url)) {
        Log::warning("web view: refused to load an address that is not http or https");
        return false;
    }
    // Reached only by an accepted address, so a refused load, or one after remove(), leaves the
    // earlier address in place.
    _url = url;
    return true;
}

}  // namespace platform
