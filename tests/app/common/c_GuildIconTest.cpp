// The guild emblem: its frame and symbol from a record, any value outside 1 to 3 drawn as
// 1, nothing drawn without a record; a click grows the frame, runs the callback on a
// release inside and takes no second click for 0.1 s, and a press that leaves the frame
// clicks nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_GuildIcon.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;
using platform::Vec2;
using platform::ui::ImageView;

// Puts one emblem in the scene and sends it real touches through the dispatcher. The emblem
// pointer does not own the view: it is good only as long as root holds the node.
class GuildIconTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        root = c_Base::createNode_ccs("c_GuildIcon");
        ASSERT_TRUE(root);
        root->setPosition(270, 430);
        _scene->addChild(root);
        emblem = c_Base::viewOf<c_GuildIcon>(root.get());
        ASSERT_TRUE(emblem);
    }
    void TearDown() override {
        // The node goes before the toolkit beneath it is taken down.
        root.reset();
        ToolkitFixture::TearDown();
    }
    std::shared_ptr<ImageView> part(const char* name) const {
        return std::dynamic_pointer_cast<ImageView>(emblem->getUI(name));
    }
    platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }
    void tap(Vec2 move = Vec2(0, 0)) {
        // The centre is read before the press, since the frame grows under the finger.
        const Vec2 at = platform::test::Harness::worldCentre(*part("imgBg"));
        input().touchBegan(at);
        harness().step();
        input().touchMoved(at + move);
        harness().step();
        input().touchEnded(at + move);
        harness().step();
    }

    platform::ui::WidgetPtr root;
    c_GuildIcon* emblem = nullptr;
};

// Frame n uses picture n and symbol n uses picture n + 3, so symbol 3 is 006. Numbers written as
// strings count; 0, 4, -2, a letter or a missing field all fall back to 1.
TEST_F(GuildIconTest, TheFrameAndSymbolFollowTheRecordAndStrayValuesDrawTheFirst) {
    // The layout's own picture, which a null record must leave in place.
    const std::string frameBefore = part("imgBg")->getRenderFile();
    emblem->setData(Json());
    EXPECT_EQ(part("imgBg")->getRenderFile(), frameBefore) << "no record, nothing drawn";
    struct Case {
        Json record;
        const char* frame;
        const char* symbol;
    };
    const Case cases[] = {
        {{{"frame", 2}, {"symbol", 3}}, "ui/guild/Guild_icon_002.png", "ui/guild/Guild_icon_006.png"},
        {{{"frame", "3"}, {"symbol", "1"}}, "ui/guild/Guild_icon_003.png", "ui/guild/Guild_icon_004.png"},
        {{{"frame", 0}, {"symbol", 4}}, "ui/guild/Guild_icon_001.png", "ui/guild/Guild_icon_004.png"},
        {{{"frame", -2}, {"symbol", "x"}}, "ui/guild/Guild_icon_001.png", "ui/guild/Guild_icon_004.png"},
        {Json::object(), "ui/guild/Guild_icon_001.png", "ui/guild/Guild_icon_004.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        emblem->setData(c.record);
        EXPECT_EQ(part("imgBg")->getRenderFile(), c.frame);
        EXPECT_EQ(part("imgIcon")->getRenderFile(), c.symbol);
    }
}

TEST_F(GuildIconTest, AClickRunsOnceAndAPressThatLeavesClicksNothing) {
    int clicks = 0;
    emblem->enableIconClick([&clicks](c_GuildIcon&) { ++clicks; });
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(part("imgBg")->getScale(), 1.0f);
    // This tap starts three frames after the last release at most, well inside the 0.1 s.
    tap();
    EXPECT_EQ(clicks, 1) << "the next click waits 0.1 s";
    harness().advance(0.2);
    tap();
    EXPECT_EQ(clicks, 2);
    // Waiting out the pause first makes sure that the next press fails for its place and not for
    // its time.
    harness().advance(0.2);
    tap(Vec2(300, 0));
    EXPECT_EQ(clicks, 2) << "released outside the frame";
    EXPECT_FLOAT_EQ(part("imgBg")->getScale(), 1.0f);
    harness().advance(0.2);
    tap();
    EXPECT_EQ(clicks, 3) << "a dropped press does not block the next";
}

}  // namespace
