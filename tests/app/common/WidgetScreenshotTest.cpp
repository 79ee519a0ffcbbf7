// Pictures of the common icon in each display mode and of a row of tabs, drawn by the
// desktop backend over stand-in art, so that a person can see them and a later change
// that moves them shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/BaseListView.h"
#include "app/common/ToolkitFixture.h"
#include "app/common/c_Icon.h"
#include "app/components/UIGroup.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/SpriteFrameCache.h"
#include "support/ScreenshotCheck.h"
#include "support/SourceTree.h"

namespace {

class WidgetScreenshotTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Stand-in pictures of the frames, plates, tabs and icon sheets: without art every
        // part would draw as a placeholder over the art beneath it.
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        g_clientDB->loadAll();
        ModelBinding::install();
        _singletons->create({&g_mechaManager});
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        // A dark ground like the screens the icons stand on.
        _scene->addChild(platform::LayerColor::create(platform::Color4B(40, 34, 30, 255)), -1);
        shots = std::make_unique<platform::test::ScreenshotCheck>();
    }
    void TearDown() override {
        shots.reset();
        ModelBinding::uninstall();
        // The sheets' frames would keep their pictures for the tests that follow.
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        ToolkitFixture::TearDown();
    }

    c_Icon& icon(float x, float y) {
        auto root = c_Base::createNode_ccs("c_Icon");
        root->setPosition(x, y);
        _scene->addChild(root);
        return *c_Base::viewOf<c_Icon>(root.get());
    }

    std::unique_ptr<platform::test::ScreenshotCheck> shots;
};

TEST_F(WidgetScreenshotTest, AnIconInEachDisplayMode) {
    icon(80, 860).setItemId(10001, c_Icon::ShowAll);          // a pet: name, count, description
    icon(80, 700).setItemId(50001, c_Icon::ShowNameAndCount);  // an equipment fragment
    icon(80, 520).setItemId(43001, c_Icon::ShowOnlyNameBottom);
    icon(260, 520).setItemId(10003, c_Icon::ShowOnlyNameBottom);
    icon(80, 340).setItemId(60001, c_Icon::ShowOnlyNameRight);  // a relic
    c_Icon& counted = icon(80, 180);
    counted.setItemId(43001, c_Icon::ShowNoName);
    counted.setCount(2500000);
    c_Icon& greyed = icon(260, 180);
    greyed.setItemId(100001, c_Icon::ShowNoName);
    greyed.gray();
    icon(440, 180).showAdd(true);
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/icon_modes.png"));
}

TEST_F(WidgetScreenshotTest, ARowOfTabsWithOneSelectedAndOneDisabled) {
    auto view = std::make_shared<BaseListView>(std::vector<std::string>{"Pets", "Equipment", "Relics", "Fragments"});
    _scene->addChild(view);
    view->setCurrentCheckBox(2);
    view->setBtnDisable(4, true);
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/tab_row.png"));
}

}  // namespace
