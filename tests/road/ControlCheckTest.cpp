// The road's control check on small scenes: a control that answers its tap in each way a
// screen answers (a dialog, a floating message, a request whose answer shows, a tab), one
// that does nothing named, and what is no control (hidden, disabled, a backdrop) skipped.
#include "ControlCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/Player.h"
#include "support/ScriptedHttpPeer.h"
#include "support/TempDir.h"

namespace {

using platform::NodePtr;

class ControlCheckTest : public ::testing::Test {
public:
    ControlCheckTest() : player(harness) {
        scene = harness.runScene();
        dialogs = platform::Node::create();
        dialogs->setName("dialogs");
        scene->addChild(dialogs, 10);
    }

    std::shared_ptr<platform::ui::Button> button(const std::string& name, float x, float y,
                                                 std::function<void()> onTap = {}) {
        auto b = platform::ui::Button::create();
        b->setName(name);
        b->setTitleText(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({100, 40});
        b->setPosition(x, y);
        if (onTap) b->addClickEventListener([onTap](platform::ui::Widget*) { onTap(); });
        scene->addChild(b);
        return b;
    }

    std::shared_ptr<platform::Label> label(const std::string& name, const std::string& text, float x, float y) {
        auto l = platform::Label::createWithSystemFont(text, "Arial", 20);
        l->setName(name);
        l->setPosition(x, y);
        scene->addChild(l);
        return l;
    }

    // A dialog with its own close button, on the dialogs layer.
    void openDialog() {
        auto d = platform::ui::Layout::create();
        d->setName("dialog");
        d->setContentSize({300, 200});
        d->setPosition({170, 380});
        auto close = platform::ui::Button::create();
        close->setName("close");
        close->setTitleText("Close");
        close->ignoreContentAdaptWithSize(false);
        close->setContentSize({80, 30});
        close->setPosition({150, 20});
        close->addClickEventListener([w = std::weak_ptr<platform::Node>(d)](platform::ui::Widget*) {
            if (auto dialog = w.lock()) dialog->removeFromParent();
        });
        d->addChild(close);
        dialogs->addChild(d);
    }

    // A message that floats for 1.5 s and goes.
    void floatMessage(const std::string& text) {
        auto l = platform::Label::createWithSystemFont(text, "Arial", 24);
        l->setName("float");
        l->setPosition(320, 480);
        dialogs->addChild(l);
        l->runAction(platform::Sequence::create(
            {platform::DelayTime::create(1.5f), platform::RemoveSelf::create()}));
    }

    ControlCheck::Hands hands() {
        ControlCheck::Hands h;
        h.screen = [this] { return std::static_pointer_cast<platform::Node>(harness.scene()); };
        h.reaches = [this](const NodePtr& n) { return bool(player.reaches(*n)); };
        h.tap = [this](const NodePtr& n) {
            ++taps;
            EXPECT_TRUE(player.tap(n));
        };
        h.wait = [this](double seconds) {
            harness.advance(seconds);
            auto& http = platform::HttpClient::getInstance();
            for (int i = 0; i < 200 && http.getActiveCount() > 0; ++i) {
                http.waitForActivity(0.05);
                http.poll();
            }
            harness.step();
        };
        // The way back closes the dialogs the tap opened, one a step.
        h.wayBack = [this] {
            const size_t open = dialogs->getChildrenCount();
            return [this, open] {
                if (dialogs->getChildrenCount() <= open) return false;
                auto close = player.find("close", dialogs->getChildren().back());
                if (close) EXPECT_TRUE(player.tap(close));
                else dialogs->getChildren().back()->removeFromParent();
                return true;
            };
        };
        return h;
    }

    platform::test::Harness harness;
    platform::test::Player player;
    std::shared_ptr<platform::Scene> scene;
    NodePtr dialogs;
    int taps = 0;
};

// Each way a screen answers a tap, and what the check then says about a dead control
// beside it: the answering control passes, the screen is put back, the dead one is named.
TEST_F(ControlCheckTest, AControlThatAnswersItsTapPassesAndADeadOneIsNamed) {
    struct Case {
        const char* what;
        std::function<void(ControlCheckTest&)> make;  // makes the control "act"
    };
    const std::vector<Case> cases = {
        {"opens a dialog", [](ControlCheckTest& t) { t.button("act", 100, 800, [&t] { t.openDialog(); }); }},
        {"floats a message", [](ControlCheckTest& t) { t.button("act", 100, 800, [&t] { t.floatMessage("Locked"); }); }},
        {"changes a text", [](ControlCheckTest& t) {
             auto count = t.label("count", "3 left", 320, 100);
             t.button("act", 100, 800, [count] { count->setString("2 left"); });
         }},
        {"shows another picture", [](ControlCheckTest& t) {
             auto pic = platform::ui::ImageView::create("ui/a.png");
             pic->setName("pic");
             pic->setPosition({320, 200});
             t.scene->addChild(pic);
             t.button("act", 100, 800, [pic] { pic->loadTexture("ui/b.png"); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ControlCheckTest& t = *this;
        scene->removeAllChildren();
        scene->addChild(dialogs, 10);
        dialogs->removeAllChildren();
        c.make(t);
        button("dead", 300, 800);
        ControlCheck check;
        auto result = check.check("screen-1", hands());
        ASSERT_FALSE(result);
        const std::string message = result.message();
        EXPECT_NE(message.find("a control does nothing: TestScene/dead \"dead\""), std::string::npos) << message;
        EXPECT_EQ(message.find("TestScene/act"), std::string::npos) << message;
        EXPECT_NE(check.judged().at("TestScene/act"), "dead");
        EXPECT_EQ(dialogs->getChildrenCount(), 0u) << "the screen was not put back";
    }
}

// A request whose answer the screen shows is an answer; one whose answer shows nothing
// leaves the control dead. The answers come from a real peer on this machine.
TEST_F(ControlCheckTest, ARequestCountsOnlyWhenItsAnswerShows) {
    platform::test::ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.started());
    auto shown = label("shown", "waiting", 320, 100);
    auto ask = [&peer](std::function<void(const std::string&)> answered) {
        auto request = platform::HttpRequest::create(
            peer.url("/game"), [answered](platform::HttpEvent, const platform::HttpResponse& r) { answered(r.body); });
        platform::HttpClient::getInstance().send(request);
    };
    button("fetch", 100, 800, [&] { ask([shown](const std::string& body) { shown->setString(body); }); });
    button("fetchUnseen", 300, 800, [&] { ask([](const std::string&) {}); });
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nclaims";
    // One answer a request: the two taps, and those the check makes to put the screen back.
    for (int answer = 0; answer < 6; ++answer) {
        peer.send(reply);
        peer.close();
    }

    ControlCheck check;
    auto result = check.check("screen-1", hands());
    ASSERT_FALSE(result);
    EXPECT_EQ(shown->getString(), "claims");
    EXPECT_NE(check.judged().at("TestScene/fetch"), "dead");
    EXPECT_EQ(check.judged().at("TestScene/fetchUnseen"), "dead");
}

// What is no control is not tapped: a hidden button, a disabled one, one under a hidden
// panel, a text that takes no touches, a backdrop over the whole screen; and what moves
// by itself (a clock) does not make a dead control pass.
TEST_F(ControlCheckTest, OnlyReachableControlsAreTappedAndWhatMovesByItselfIsLeftOut) {
    button("hidden", 100, 100)->setVisible(false);
    button("disabled", 100, 200)->setEnabled(false);
    auto panel = platform::ui::Layout::create();
    panel->setVisible(false);
    scene->addChild(panel);
    auto under = platform::ui::Button::create();
    under->setName("underHidden");
    panel->addChild(under);
    label("caption", "Just words", 320, 300);
    auto backdrop = platform::ui::Layout::create();
    backdrop->setName("backdrop");
    backdrop->setContentSize({640, 960});
    backdrop->setTouchEnabled(true);
    scene->addChild(backdrop, -1);
    auto clock = label("clock", "00:10", 320, 600);
    clock->schedule([clock, n = 10](float) mutable { clock->setString("00:" + std::to_string(--n)); }, 0.3f, "tick");
    button("dead", 300, 800);

    EXPECT_EQ(ControlCheck::controlsOf(scene), std::vector<std::string>{"TestScene/dead"});
    ControlCheck check;
    auto result = check.check("screen-1", hands());
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("TestScene/dead"), std::string::npos) << result.message();
    EXPECT_EQ(taps, 1);
}

// A choice a tap made is put back as a player does: the chosen tab again. Each control is
// judged once: another visit of the screen taps nothing again.
TEST_F(ControlCheckTest, ATabStaysChosenAndEachControlIsJudgedOnce) {
    // The chosen tab keeps itself at a tap; the other one changes the screen and is put back
    // by the chosen one, which so answers too.
    auto title = label("title", "Tab one", 320, 100);
    button("tabOne", 100, 800, [title] { title->setString("Tab one"); });
    button("tabTwo", 200, 800, [title] { title->setString("Tab two"); });
    button("another", 400, 800, [this] { floatMessage("Opens at level 20"); });
    ControlCheck check;
    auto result = check.check("screen-1", hands());
    EXPECT_TRUE(result) << result.message();
    EXPECT_EQ(title->getString(), "Tab one") << "the screen was not put back";
    EXPECT_NE(check.judged().at("TestScene/tabOne").find("put the screen back"), std::string::npos);
    const int tapped = taps;
    EXPECT_TRUE(check.check("screen-2", hands()));
    EXPECT_EQ(taps, tapped) << "a control judged once is not tapped again";
}

// A dialog that no way back closes ends the check of its screen, naming the control.
TEST_F(ControlCheckTest, AScreenThatCannotBePutBackIsNamed) {
    button("opensForGood", 100, 800, [this] {
        auto stuck = platform::Node::create();
        stuck->setName("stuck");
        dialogs->addChild(stuck);
        stuck->addChild(platform::Label::createWithSystemFont("Stays", "Arial", 20));
    });
    ControlCheck::Hands h = hands();
    h.wayBack = [] { return [] { return true; }; };  // always tries, never closes it
    ControlCheck check;
    auto result = check.check("screen-1", h);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("could not be put back after TestScene/opensForGood"), std::string::npos)
        << result.message();
}

// The known list: a listed control is not tapped, on its picture or on every one ("*");
// a line without a reason is refused.
TEST_F(ControlCheckTest, KnownControlsAreNotTappedAndNeedAReason) {
    platform::test::TempDir folder;
    const std::string list = folder.path() + "known.txt";
    std::ofstream(list) << "# comment\n"
                        << "screen-1 | /exit | leaves the game\n"
                        << "* | /buy | spends the diamonds the later steps need\n";
    button("exit", 100, 800);
    button("buy", 300, 800);
    ControlCheck check(list);
    EXPECT_TRUE(check.check("screen-1", hands()));
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(check.check("screen-2", hands())) << "exit is known on screen-1 only";
    EXPECT_EQ(taps, 1);

    std::ofstream(list) << "* | /exit |\n";
    EXPECT_NONFATAL_FAILURE(ControlCheck{list}, "needs a picture, a path and a reason");
}

}  // namespace
