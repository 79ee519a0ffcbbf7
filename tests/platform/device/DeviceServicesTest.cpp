// The desktop forms of the browser, web view, clipboard and native exit.
#include <gtest/gtest.h>

#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopBrowser.h"
#include "platform/device/DesktopClipboard.h"
#include "platform/device/DesktopNativeExit.h"
#include "platform/device/DesktopWebView.h"
#include "platform/device/NativeExit.h"
#include "platform/device/WebView.h"

using namespace platform;

TEST(Browser, OnlyWebAddressesAreOpenable) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://example.com", true},
        {"https://example.com/app?id=1&x=2#top", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"http://127.0.0.1:8080/forum", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--option", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(Browser::isWebUrl(url), openable) << url;
}

TEST(Browser, TheDesktopOpenerGetsTheAddressAsOneArgument) {
    std::vector<std::vector<std::string>> started;
    bool spawnerWorks = true;
    // The lambda takes the place of the process starter: it records the argument list and returns
    // whatever spawnerWorks holds at that moment, since both are captured by reference.
    DesktopBrowser browser([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return spawnerWorks;
    });
    // Several of these characters mean something to a shell. They must arrive unchanged, as one
    // element of the argument list.
    std::string tricky = "https://example.com/a?b=1;rm%20-rf&c=$(x)'\"";
    EXPECT_TRUE(browser.openUrl(tricky));
    EXPECT_FALSE(browser.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(browser.openUrl("javascript:alert(1)"));
    spawnerWorks = false;
    EXPECT_FALSE(browser.openUrl("https://example.com"));  // the opener did not start
    // Of the four openUrl calls, the file: and javascript: ones were refused before the spawner
    // ran, so only the first and the last were recorded.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", tricky}));

    // The real spawner reports a program it cannot start, and starts nothing else.
    EXPECT_FALSE(DesktopBrowser::spawn({"/nonexistent/petclient-opener", "https://example.com"}));
    // An empty argument list names no program, so it counts as a failure to start.
    EXPECT_FALSE(DesktopBrowser::spawn({}));
}

TEST(WebView, TheDesktopViewKeepsPlaceSizeAndOnlyWebAddresses) {
    auto view = WebView::create();
    ASSERT_NE(dynamic_cast<DesktopWebView*>(view.get()), nullptr);
    view->setPosition({30, 55});
    view->setContentSize({562, 610});
    EXPECT_TRUE(view->loadUrl("https://notice.example.com/today"));
    EXPECT_FALSE(view->loadUrl("file:///etc/passwd"));
    // A refused load leaves the previous address in place.
    EXPECT_EQ(view->getUrl(), "https://notice.example.com/today");
    EXPECT_EQ(view->getPosition(), Vec2(30, 55));
    EXPECT_EQ(view->getContentSize(), Size(562, 610));
    view->remove();
    EXPECT_TRUE(view->isRemoved());
    // After remove() even a web address is refused.
    EXPECT_FALSE(view->loadUrl("https://notice.example.com/other"));

    std::shared_ptr<WebView> made;
    WebView::setCurrent([&] { return made = std::make_shared<DesktopWebView>(); });
    // EXPECT_EQ holds made by reference, so the comparison sees the view the factory assigned
    // during create().
    EXPECT_EQ(WebView::create(), made);
    WebView::setCurrent(nullptr);
    // made still owns the first view, so a newly created one cannot share its address.
    EXPECT_NE(WebView::create(), made);
}

TEST(Clipboard, KeepsTheLastTextAndCanBeReplaced) {
    Clipboard::current().setText("INVITE-123");
    EXPECT_EQ(Clipboard::current().getText(), "INVITE-123");
    auto own = std::make_shared<DesktopClipboard>();
    Clipboard::setCurrent(own);
    EXPECT_EQ(Clipboard::current().getText(), "");
    Clipboard::current().setText("x");
    EXPECT_EQ(own->getText(), "x");
    Clipboard::setCurrent(nullptr);
    EXPECT_NE(&Clipboard::current(), own.get());
}

TEST(NativeExit, ARequestRaisesTheFlagAndTellsTheMainLoop) {
    auto exit = std::make_shared<DesktopNativeExit>();
    NativeExit::setCurrent(exit);
    int told = 0;
    exit->setHandler([&] { ++told; });
    EXPECT_FALSE(NativeExit::current().exitRequested());
    // The request goes through current() while the flag and the handler are checked on exit: both
    // lead to the same object.
    NativeExit::current().requestExit();
    EXPECT_TRUE(exit->exitRequested());
    EXPECT_EQ(told, 1);
    exit->clear();
    EXPECT_FALSE(exit->exitRequested());
    // The replacement is held statically and would otherwise carry over into later tests.
    NativeExit::setCurrent(nullptr);
    EXPECT_FALSE(NativeExit::current().exitRequested());
}
