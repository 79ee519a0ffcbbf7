// The daily pieces over the city, on daily maps of the test's own: a closed map's button
// says why (the weekdays it opens on, Sunday as its word, or the level its first difficulty
// needs, that map still sorted among today's), an open one not won today wears the red
// point; a difficulty row below its level shows its lock with the level, at or above it
// the recommended power, short from a million up. The pictures show the hub's daily tab
// and the difficulty dialog.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/dailycopy/DailyEasyCell.h"
#include "app/views/dailycopy/DailyEasyLayer.h"
#include "app/views/dailycopy/dailyBtn.h"
#include "app/views/level/LevelMainView.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The four maps, their two difficulties each, the role and the server's day are all written in
// SetUp, so the expected orders and texts below follow from numbers visible here. The fixture puts
// today at day 5 and the role at level 25. A page number is a place in the sorted list and not a
// map id, which the cases rely on.
class DailyCopyOverCityTest : public LayerFixtureOn<ScreenFixture> {
protected:
    // The base set-up comes first, then the managers are created, since the day is later handed to
    // g_dailyCopyManager. The city is built last, over tables that are already filled.
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_dailyCopyManager, &g_dungeonManager});
        // Level 25 lies between the needs given below: above the 10 of a first difficulty, under
        // the 28 of a second and under the 30 of map 3.
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 25}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        // Map 1 on days 2, 4, 6; map 2 on 6 and 7; map 3 today (5) from level 30; map 4 today.
        const Json weekdays[] = {Json{2, 4, 6}, Json{6, 7}, Json{5}, Json{"5"}};
        for (int64_t id = 1; id <= 4; ++id) {
            // The row is held by reference, so each assignment writes into the table itself.
            Json& map = row("dailyMap", id);
            map["id"] = id;
            map["name"] = "Map " + std::to_string(id);
            map["weekday"] = weekdays[id - 1];
            map["ICON"] = "btn_001";
            map["hpExpend"] = 6;
            map["petID"] = 10001;
            map["petDialogue"] = "Ready when you are.";
            for (int64_t d = 1; d <= 2; ++d) {
                // A difficulty's id is its map's id times 10 plus its number, so 41 and 42 are the
                // two of map 4, and 31 is the first of map 3.
                Json& level = row("dailyMapData", id * 10 + d);
                level["id"] = id * 10 + d;
                level["groupId"] = id;
                level["difficulty"] = d;
                // Map 3 needs level 30 for both difficulties; the other maps need 10 for the first
                // and 28 for the second.
                level["needLevel"] = id == 3 ? 30 : d == 1 ? 10 : 28;
                level["power"] = d == 1 ? 12000 : 2480000;
                level["rewardId"] = Json{43001};
                level["rewardCount"] = Json{10000 * d};
            }
        }
        // The day arrives as the text "5" here and as the number 5 later in the button test, while
        // the maps list 5 as a number (map 3) and as text (map 4); both maps must count as today's
        // in either mix.
        g_dailyCopyManager->setSvrDailyMapData({{"dc_time", "5"}, {"dc_record", Json::array()}});
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    void TearDown() override {
        // The frame cache is one shared instance, so the sheets loaded in SetUp would otherwise
        // stay in it for the next test.
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // Gives the text a player would see: a null node, a node that is not a Text and a hidden Text
    // all give an empty string, so an expected "" means that nothing is shown, whatever the hidden
    // label holds.
    static std::string label(const std::shared_ptr<platform::Node>& node) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return text && text->isVisible() ? text->getString() : "";
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(DailyCopyOverCityTest, AClosedButtonSaysWhyAndAnOpenOneNotWonWearsTheRedPoint) {
    // Maps 3 and 4 are today's and lead in id order, then come 1 and 2. Pages 1 to 4 below
    // therefore stand for maps 3, 4, 1 and 2.
    EXPECT_EQ(g_dailyCopyManager->sortDailyMapId(), (std::vector<int64_t>{3, 4, 1, 2})) << "the level plays no part";
    struct Case {
        int64_t page;
        bool open;
        std::string why;
        bool redPoint;
    };
    // Page 1 is map 3, open by its day but closed by level 30 against the role's 25. Page 2 is map
    // 4, open by both. Pages 3 and 4 are maps 1 and 2, closed by their weekdays, with day 7
    // written as Sun.
    const Case cases[] = {
        {1, false, "Opens at level 30", false},
        {2, true, "", true},
        {3, false, "Days 2, 4, 6", false},
        {4, false, "Days 6, Sun", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto button = platform::ui::create<dailyBtn>(c.page);
        EXPECT_EQ(button->isOpen(), c.open);
        EXPECT_EQ(label(button->part("lblDes")), c.why);
        EXPECT_EQ(label(button->part("lblLocked")), c.open ? "" : texts::get(dailyBtn::kTextLocked));
        EXPECT_EQ(button->part("imgLock")->isVisible(), !c.open);
        EXPECT_EQ(button->hasRedPoint(), c.redPoint);
    }
    // The record holds map id 4, which is page 2. New buttons are created after the change, so the
    // check does not depend on an existing one refreshing itself.
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 5}, {"dc_record", {4}}});
    EXPECT_FALSE(platform::ui::create<dailyBtn>(2)->hasRedPoint()) << "won today";
    EXPECT_TRUE(platform::ui::create<dailyBtn>(2)->isOpen()) << "a win does not close the map";
}

TEST_F(DailyCopyOverCityTest, ARowBelowItsLevelShowsTheLockElseThePowerShortFromAMillion) {
    struct Case {
        int64_t id;
        bool locked;
        std::string shown;
    };
    // At level 25, row 41 needs 10 and shows its power in full; row 42 needs 28 and row 31 needs
    // 30, so both show that level in place of the power.
    const Case cases[] = {
        {41, false, "12000"},
        {42, true, "28" + texts::get(DailyEasyCell::kTextLevel)},
        {31, true, "30" + texts::get(DailyEasyCell::kTextLevel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto cell = platform::ui::create<DailyEasyCell>();
        cell->setData(row("dailyMapData", c.id));
        EXPECT_EQ(cell->isLocked(), c.locked);
        EXPECT_EQ(cell->part("lockPanel")->isVisible(), c.locked);
        EXPECT_EQ(cell->part("unlockPanel")->isVisible(), !c.locked);
        EXPECT_EQ(label(c.locked ? cell->part("lblLock") : cell->part("lblPower")), c.shown);
    }
    // Level 30 passes the 28 of row 42, so its power of 2480000 now shows, shortened to 248
    // (2480000 / 10000) inside text 200088.
    g_selfModel->setLevel(30);
    auto strong = platform::ui::create<DailyEasyCell>();
    strong->setData(row("dailyMapData", 42));
    EXPECT_EQ(label(strong->part("lblPower")), texts::get(200088, "248"));
}

TEST_F(DailyCopyOverCityTest, TheHubsDailyTab) {
    _city->onChangeView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"data", {{"selViewIndex", "daily"}}}});
    harness().advance(1.5);
    auto hub = std::dynamic_pointer_cast<LevelMainView>(_city->getContentLayer()->getChildByName(LevelMainView::VIEW));
    ASSERT_TRUE(hub);
    // The second page is map 4, the one map of the four that is open to this role today.
    hub->setPage(2);
    harness().advance(1);
    EXPECT_TRUE(looksLike("daily_hub_tab"));
}

TEST_F(DailyCopyOverCityTest, TheDifficultyDialog) {
    // The parameter is the page and not the map id: page 2 leads to map 4, whose rows 41 and 42
    // give the picture one open and one locked difficulty.
    g_tipManager->showTipLayerWithParams(DailyEasyLayer::NAME, Json::array({2}));
    harness().advance(1);
    EXPECT_TRUE(looksLike("daily_difficulties"));
}

}  // namespace
