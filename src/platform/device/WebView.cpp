/*
 * Builds web views through one replaceable factory shared by the whole process; swapping it leaves
 * existing views alone.
 */
#include "platform/device/WebView.h"

#include "platform/device/DesktopWebView.h"

namespace platform {
namespace {

WebView::Factory& factorySlot() {
    static WebView::Factory factory;
    return factory;
}

}  // namespace

std::shared_ptr<WebView> WebView::create() {
    if (auto& factory = factorySlot()) {
        // A factory that gives null falls through to the desktop view, so create() never returns
        // null.
        if (auto view = factory()) return view;
    }
    return std::make_shared<DesktopWebView>();
}

void WebView::setCurrent(Factory factory) { factorySlot() = std::move(factory); }

}  // namespace platform
