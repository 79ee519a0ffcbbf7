#include "platform/device/Browser.h"

#include <cctype>

#include "platform/device/DesktopBrowser.h"

namespace platform {
namespace {

std::shared_ptr<Browser>& currentSlot() {
    static std::shared_ptr<Browser> browser = std::make_shared<DesktopBrowser>();
    return browser;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Browser& Browser::current() { return *currentSlot(); }

void Browser::setCurrent(std::shared_ptr<Browser> browser) {
    currentSlot() = browser ? std::move(browser) : std::make_shared<DesktopBrowser>();
}

bool Browser::isWebUrl(std::string_view url) {
    size_t rest;
    if (startsWithNoCase(url, "http://"))
        rest = 7;
    else if (startsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace platform
