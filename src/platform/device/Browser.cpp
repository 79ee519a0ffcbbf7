/*
 * Holds the browser in use and decides which addresses count as web addresses. The check looks at
 * the scheme, the first character of the host and the bytes of the whole text, and does not parse
 * the address any further.
 */
#include "platform/device/Browser.h"

#include <cctype>

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopBrowser.h"

namespace platform {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Browser& Browser::current() { return ServiceSlot<Browser, DesktopBrowser>::installed().get(); }

void Browser::setCurrent(std::shared_ptr<Browser> browser) {
    ServiceSlot<Browser, DesktopBrowser>::installed().set(std::move(browser));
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
        // Unsigned, so that bytes of 0x80 and above do not turn negative where char is signed and
        // fail the test for control characters.
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace platform
