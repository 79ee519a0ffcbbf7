// The dungeon dialogs over the city. The first-win dialog, opened by its name with the
// diamond item and the count, shows the words and the count, a touch anywhere closes it,
// and nothing opens without diamonds; the pictures show 30 diamonds, and the open epic tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/dungeon/DungeonFirstWinTip.h"
#include "app/views/dungeon/DungeonTip.h"
#include "config/GlobalConstants.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "support/Harness.h"

namespace {

using platform::Json;

// Each test opens a dialog by name through g_tipManager, lets time pass, and then looks for it
// among the children of the tips layer. Finding none there is how a test knows that a dialog was
// closed or never opened.
class DungeonDialogsOverCityTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        // The dungeon manager must exist before the epic tip's test hands it a record.
        _singletons->create({&g_dungeonManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // Returns the first direct child of the tips layer that is a T, or null when there is no such
    // child or no layer. A plain tip() looks for the first-win dialog; other dialogs need their
    // type named.
    template <class T = DungeonFirstWinTip>
    std::shared_ptr<T> tip() const {
        auto layer = g_sceneManager->getTipsLayer();
        if (!layer) return nullptr;
        for (const auto& child : layer->getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        return nullptr;
    }
    // Matches a whole label, not a part of one; a text that is only a piece of a longer label is
    // not found.
    bool shows(const platform::Node& node, const std::string& text) const {
        auto all = platform::test::Harness::labelTexts(node);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(DungeonDialogsOverCityTest, ItShowsTheDiamondsAndATouchAnywhereClosesIt) {
    g_tipManager->showTipLayerWithParams(DungeonFirstWinTip::NAME, Json::array({ITEM_DIAMOND, 30}));
    harness().advance(0.5);
    auto shown = tip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemType(), ITEM_DIAMOND);
    EXPECT_TRUE(shows(*shown, text(DungeonFirstWinTip::kTextFirstWin)));
    // The count is looked for inside the labels, since it may stand next to other characters,
    // which shows() would not match. All the labels are printed if it is missing.
    const auto labels = platform::test::Harness::labelTexts(*shown);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const std::string& t) { return t.find("30") != std::string::npos; }))
        << ::testing::PrintToString(labels);
    // The tap goes to a fixed point on the screen instead of to a node, so it is the touch outside
    // the content that has to close the dialog.
    EXPECT_TRUE(harness().tap(platform::Vec2(40, 900))) << "beside the content";
    harness().advance(0.5);
    EXPECT_FALSE(tip());
}

TEST_F(DungeonDialogsOverCityTest, NothingOpensWithoutDiamonds) {
    // The three cases are a count of 0, a count left out and no parameters at all. They share one
    // scene, so a dialog opened by an earlier case and still there would fail the later ones too.
    for (const Json& params : {Json::array({ITEM_DIAMOND, 0}), Json::array({ITEM_DIAMOND}), Json::array()}) {
        g_tipManager->showTipLayerWithParams(DungeonFirstWinTip::NAME, params);
        harness().advance(0.5);
        EXPECT_FALSE(tip()) << params.dump();
    }
}

TEST_F(DungeonDialogsOverCityTest, TheFirstWinOverTheCity) {
    g_tipManager->showTipLayerWithParams(DungeonFirstWinTip::NAME, Json::array({ITEM_DIAMOND, 30}));
    harness().advance(1);
    ASSERT_TRUE(tip());
    EXPECT_TRUE(looksLike("dungeon_first_win"));
}

TEST_F(DungeonDialogsOverCityTest, TheOpenEpicTipOverTheCity) {
    // Levels 101 to 103 are in the record while tdbio is empty; with this record the tip is
    // expected at status 1. The record has to be set before the tip is opened.
    g_dungeonManager->setDungeonData({{"bio", {101, 102, 103}}, {"tdbio", Json::array()}});
    g_tipManager->showTipLayerWithParams(DungeonTip::NAME, Json::array({1}));
    harness().advance(1);
    // The type must be named here, as the default would search for the first-win dialog and give
    // null.
    auto shown = tip<DungeonTip>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status(), 1);
    EXPECT_TRUE(looksLike("dungeon_epic_tip"));
}

}  // namespace
