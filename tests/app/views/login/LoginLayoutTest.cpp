// The login screens as a player reads them: the scrolling welcome runs in its own strip
// between the back button and the version label, the second version label reads on the
// picture behind it, the remembered-account list covers no button, and each server header
// sits on its list with no gap for the title behind to show through.
#include <algorithm>
#include <cmath>

#include "app/views/login/AccountList.h"
#include "app/views/login/LoginRoadFixture.h"
#include "launcher/LauncherConfig.h"
#include "platform/ui/Text.h"
#include "support/ScreenGeometry.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Rect;
using platform::test::ScreenGeometry;

// Checks the login scene by geometry: a test enters it through the fixture, brings it to one state
// and compares the world rectangles of nodes found by name; the second version label is also
// judged by the pixels behind it. The constructor swaps the global game version for a fixed one
// before a scene is built, and the destructor puts the old value back, since the global outlives
// the test. Nodes must be measured after the view or list in question is shown, so such steps come
// first in each test.
class LoginLayoutTest : public LoginRoadFixture {
protected:
    // A release's version number, as long as the shipped one.
    LoginLayoutTest() : _savedVersion(g_launcherConfig.GAME_VERSION) { g_launcherConfig.GAME_VERSION = 10000000; }
    ~LoginLayoutTest() override { g_launcherConfig.GAME_VERSION = _savedVersion; }

    // A missing node fails the test by name but does not stop it, because gtest's fatal assertions
    // cannot be used in a function that returns a value. The caller then goes on with an empty
    // rectangle.
    static Rect box(const std::shared_ptr<LoginScene>& scene, const std::string& name) {
        auto node = scene->findByName(name);
        EXPECT_TRUE(node) << name;
        return node ? ScreenGeometry::worldRect(*node) : Rect();
    }
    // The contrast ratio of two colours, from their relative luminance.
    static double contrast(platform::Color4B a, platform::Color4B b) {
        auto luminance = [](platform::Color4B c) {
            auto channel = [](uint8_t v) {
                // Undoes the sRGB curve. Values up to 10 take the straight part (10 / 255 =
                // 0.0392), from 11 on the power applies; 0 stays 0 and 255 becomes 1.
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
        };
        const double x = luminance(a), y = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05
        // keeps the divisor above zero. Black on white gives 1.05 / 0.05 = 21, two equal colours
        // give 1.
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }

private:
    int64_t _savedVersion;
};

TEST_F(LoginLayoutTest, TheWelcomeRunsInItsStripBetweenTheBackButtonAndTheVersionAndFitsItsHeight) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->showView("login");  // the back button shows
    world.harness().advance(3);
    auto back = scene->findByName("btn_back");
    // A hidden back button would still have a rectangle, so the overlap check below needs it shown
    // to mean anything.
    ASSERT_TRUE(back && ScreenGeometry::shown(*back));
    auto version = std::dynamic_pointer_cast<platform::ui::Text>(scene->findByName("version"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->getString(), "1.00.00000");

    const Rect strip = box(scene, "Panel_Tip");
    for (const char* other : {"btn_back", "version"}) {
        EXPECT_FALSE(ScreenGeometry::overlaps(strip, box(scene, other)))
            << "the strip " << ScreenGeometry::describe(strip) << " runs over " << other << " "
            << ScreenGeometry::describe(box(scene, other));
        EXPECT_TRUE(ScreenGeometry::inside(box(scene, other), ScreenGeometry::screen())) << other;
    }
    auto tip = scene->findByName("Panel_Tip")->getChildByName("tip");
    ASSERT_TRUE(tip);
    const Rect line = ScreenGeometry::worldRect(*tip);
    // Only the vertical extent is held to the strip, with half a unit for rounding; a welcome
    // wider than the strip passes.
    EXPECT_GE(line.getMinY(), strip.getMinY() - 0.5f) << ScreenGeometry::describe(line);
    EXPECT_LE(line.getMaxY(), strip.getMaxY() + 0.5f) << ScreenGeometry::describe(line);
}

TEST_F(LoginLayoutTest, TheSecondVersionLabelReadsOnThePictureBehindIt) {
    platform::test::ScreenshotCheck shots;
    auto scene = enterLogin();
    auto label = std::dynamic_pointer_cast<platform::Label>(scene->findByName("version2"));
    ASSERT_TRUE(label);
    // The same number that reads 1.00.00000 in the label "version" is grouped differently here.
    EXPECT_EQ(label->getString(), "version:1000.0.0");
    const Rect area = ScreenGeometry::worldRect(*label);
    // Fatal, because this rectangle supplies the points read from the screenshot below.
    ASSERT_TRUE(ScreenGeometry::inside(area, ScreenGeometry::screen())) << ScreenGeometry::describe(area);
    // What lies behind the label, from a frame drawn without it.
    label->setVisible(false);
    shots.take();
    double r = 0, g = 0, b = 0;
    int n = 0;
    // Samples every second point, one unit in from the edges: an area of 100 by 20 at the origin
    // gives 49 columns of 9 points, 441 in all.
    for (float x = area.getMinX() + 1; x < area.getMaxX() - 1; x += 2)
        for (float y = area.getMinY() + 1; y < area.getMaxY() - 1; y += 2) {
            const platform::Color4B c = shots.at(x, y);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    // An area no more than two units wide or high yields no sample, and the averages below would
    // divide by zero.
    ASSERT_GT(n, 0);
    const platform::Color4B behind(static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                   static_cast<uint8_t>(b / n), 255);
    // 4.5 is the WCAG minimum for text of normal size. The background is a mean colour, so small
    // bright or dark spots under the label are averaged out.
    EXPECT_GE(contrast(label->getTextColor(), behind), 4.5)
        << "text " << int(label->getTextColor().r) << "," << int(label->getTextColor().g) << ","
        << int(label->getTextColor().b) << " on " << int(behind.r) << "," << int(behind.g) << "," << int(behind.b);
}

TEST_F(LoginLayoutTest, TheOpenAccountListCoversNeitherButtonOfTheReturningPlayer) {
    g_localShare->updateAccountList("ann", platform::Md5::hex("a", true));
    g_localShare->updateAccountList("bob", platform::Md5::hex("b", true));
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    ASSERT_TRUE(world.harness().tap(*scene->findByName("cp_btn_list")));
    // Without this a tap that opened nothing would leave a closed list to be measured.
    ASSERT_TRUE(cp->isShowList());
    const Rect list = ScreenGeometry::worldRect(*cp->accountList()->list());
    EXPECT_TRUE(ScreenGeometry::inside(list, ScreenGeometry::screen())) << ScreenGeometry::describe(list);
    for (const char* button : {"cp_btn_old_start", "cp_btn_old_reg", "cp_btn_name", "cp_btn_list"})
        EXPECT_FALSE(ScreenGeometry::overlaps(list, box(scene, button)))
            << "the list " << ScreenGeometry::describe(list) << " covers " << button << " "
            << ScreenGeometry::describe(box(scene, button));
}

TEST_F(LoginLayoutTest, EachServerHeaderSitsOnTheTopEdgeOfItsList) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    // The lists are filled before the view is shown and measured. Id 1 stands twice in the array,
    // and the one role belongs to server 1.
    cp->svrList()->updateList(g_http->getGameSvrList(), [](int64_t) {}, Json::array({1, 2, 1}),
                              Json{{"1", {{"roleName", "Ann"}, {"level", 5}}}});
    cp->showView("selectsvr");
    for (auto [header, list] : {std::pair{"recentHeader", "recentList"}, std::pair{"allHeader", "allList"}}) {
        const Rect top = box(scene, header), body = box(scene, list);
        // World y grows upwards, so the header's lower edge is its minimum y and the list's upper
        // edge its maximum. A gap and an overlap of more than half a unit both fail.
        EXPECT_NEAR(top.getMinY(), body.getMaxY(), 0.5f)
            << header << " " << ScreenGeometry::describe(top) << " over " << list << " " << ScreenGeometry::describe(body);
        EXPECT_TRUE(ScreenGeometry::inside(top, ScreenGeometry::screen())) << header;
        EXPECT_TRUE(ScreenGeometry::inside(body, ScreenGeometry::screen())) << list;
    }
    EXPECT_FALSE(ScreenGeometry::overlaps(box(scene, "allHeader"), box(scene, "recentList")));
}

}  // namespace
