// The level hub in the city: its campaign pages hold ten chapter cells each and open on
// the page the entries call for, a locked tab floats its level and keeps the tab and the
// selection, the campaign tab without a record asks the server first, and leaving and
// coming back reopens the tab and page that were left; the picture shows the campaign
// pages over the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/MissionCell.h"
#include "app/views/level/missionBtn.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/PageView.h"
#include "support/Harness.h"

namespace {

using platform::Json;

class LevelMainViewTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_dailyCopyManager, &g_dungeonManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // A campaign of `chapters` chapters (the sample's two, then one barrier each) whose
    // record has passed everything before chapter `chapters` - 1, so that the list holds
    // the open chapters and the closed last one.
    void campaignOf(int64_t chapters) {
        Json map = Json::object();
        for (int64_t b : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) map[std::to_string(b)] = {3};
        for (int64_t c = 3; c <= chapters; ++c) {
            Json& chapter = row("map", c);
            chapter["name"] = "Chapter " + std::to_string(c);
            chapter["petId"] = 10001 + c % 10;
            chapter["startReward3Need"] = 3;
            Json& barrier = row("mapdata", c * 100 + 1);
            barrier["mapID"] = c;
            barrier["mapNum"] = c;
            barrier["sceneNum"] = 1;
            if (c < chapters - 1) map[std::to_string(c * 100 + 1)] = {3};
        }
        g_levelManager->setLevelData({{"map", map}});
    }
    void openCity() {
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        // The switches the hub asks for are heard, not made.
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    }
    std::shared_ptr<LevelMainView> hub() const {
        return std::dynamic_pointer_cast<LevelMainView>(_city->getContentLayer()->getChildByName(LevelMainView::VIEW));
    }
    std::shared_ptr<LevelMainView> openHub(const Json& data) {
        _city->onChangeView(Json{{"folder", "level"}, {"view", "LevelMainView"}, {"data", data}});
        harness().advance(1);
        return hub();
    }
    std::shared_ptr<missionBtn> tabButton(const LevelMainView& view, const std::string& tab) const {
        for (const auto& b : view.tabButtons())
            if (b->tab() == tab) return b;
        return nullptr;
    }
    bool shows(const std::string& text) const {
        auto all = platform::test::Harness::labelTexts(*_city);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(LevelMainViewTest, CampaignPagesHoldTenChaptersAndOpenOnThePageTheEntriesCallFor) {
    struct Case {
        int64_t chapters;
        int64_t pages;
        int64_t first;
    };
    // Eleven entries leave one chapter on page 2, which opens on page 1; twelve fill
    // page 2 enough to open there; twenty-one open on page 1 of 3.
    for (const Case c : {Case{11, 2, 1}, Case{12, 2, 2}, Case{21, 3, 1}}) {
        campaignOf(c.chapters);
        openCity();
        g_levelManager->saveDataBeforeExitMainView({{"selViewIndex", "level"}});  // no page kept from the last case
        auto view = openHub(Json{{"selViewIndex", 1}});
        ASSERT_TRUE(view);
        EXPECT_EQ(view->cells().size(), static_cast<size_t>(c.chapters)) << c.chapters;
        EXPECT_EQ(view->pageCount(), c.pages) << c.chapters;
        EXPECT_EQ(view->currentPage(), c.first) << c.chapters;
        EXPECT_FALSE(view->cells().back()->isOpen()) << "the last entry is the closed chapter";
        EXPECT_TRUE(view->cells()[static_cast<size_t>(c.chapters - 2)]->isOpen());
    }
}

TEST_F(LevelMainViewTest, ALockedTabFloatsItsLevelAndKeepsTheTabAndTheSelection) {
    campaignOf(2);
    g_selfModel->setLevel(10);
    openCity();
    auto view = openHub(Json{{"selViewIndex", "level"}});
    ASSERT_TRUE(view);
    struct Case {
        const char* tab;
        std::string text;
    };
    for (const Case& c : {Case{"elite", text(117067)}, Case{"daily", "12" + text(117072)},
                          Case{"dungeon", "20" + text(117068)}}) {
        view->onSelMission(c.tab);
        harness().advance(0.1);
        EXPECT_EQ(view->currentTab().value_or(""), "level") << c.tab;
        EXPECT_TRUE(tabButton(*view, "level")->isSelected()) << c.tab;
        EXPECT_FALSE(tabButton(*view, c.tab)->isSelected()) << c.tab;
        harness().advance(3);  // the floating message goes
    }
    EXPECT_NE(text(117067).find("%d"), std::string::npos) << "the elite text carries the level";
    g_selfModel->setLevel(30);
    view->onSelMission("elite");
    EXPECT_EQ(view->currentTab().value_or(""), "elite");
    EXPECT_TRUE(tabButton(*view, "elite")->isSelected());
    EXPECT_FALSE(tabButton(*view, "level")->isSelected());
}

TEST_F(LevelMainViewTest, LeavingAndComingBackReopensTheTabAndPage) {
    campaignOf(21);
    openCity();
    auto view = openHub(Json{{"selViewIndex", 1}});
    ASSERT_TRUE(view && view->pageView());
    view->pageView()->setCurrentPageIndex(2);  // page 3
    // A chapter cell of page 3 opens the chapter view; the hub records itself.
    _city->onChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
    harness().advance(0.5);
    views.clear();
    g_sceneManager->returnToView(Json{{"folder", "level"}, {"view", "LevelMainView"}});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["data"].value("selViewIndex", ""), "level");
    _city->onChangeView(views[0]);
    harness().advance(1);
    ASSERT_TRUE(hub());
    EXPECT_EQ(hub()->currentPage(), 3);
}

TEST_F(LevelMainViewTest, AClosedChapterNamesTheChapterBeingFoughtAndAnOpenOneOpensItsView) {
    campaignOf(4);
    openCity();
    auto view = openHub(Json{{"selViewIndex", "level"}});
    ASSERT_TRUE(view && view->cells().size() == 4u);
    views.clear();
    view->cells()[3]->onClick();
    harness().advance(0.1);
    EXPECT_TRUE(views.empty()) << "a closed chapter opens nothing";
    EXPECT_TRUE(shows(text(117043).replace(text(117043).find("%s"), 2, "Chapter 3")));
    view->cells()[1]->onClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "LevelView");
    EXPECT_EQ(views[0]["data"].value("chapterID", 0), 2);
}

TEST_F(LevelMainViewTest, TheCampaignPagesOverTheCity) {
    campaignOf(9);
    openCity();
    ASSERT_TRUE(openHub(Json{{"selViewIndex", 1}}));
    harness().advance(1);
    EXPECT_TRUE(looksLike("level_hub_campaign"));
}

}  // namespace

namespace {

TEST_F(LevelMainViewTest, TheDungeonTabsRedPointWantsEightChaptersLevel28AndAnAttemptLeft) {
    struct Case {
        int64_t chapters;  // in the campaign: passed = chapters - 2
        int64_t level;
        int fought;        // levels fought today, of the three VIP 0 allows
        bool want;
    };
    for (const Case c : {Case{10, 30, 0, true}, Case{9, 30, 0, false}, Case{10, 27, 0, false}, Case{10, 30, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.chapters) + " " + std::to_string(c.level) + " " + std::to_string(c.fought));
        campaignOf(c.chapters);
        g_selfModel->setLevel(c.level);
        Json today = Json::array();
        for (int i = 0; i < c.fought; ++i) today.push_back(101 + i);
        g_dungeonManager->setDungeonData({{"bio", Json::array()}, {"tdbio", today}});
        g_dungeonManager->setFirstGetData(true);
        EXPECT_EQ(g_dungeonManager->isRedPoint(), c.want);
        EXPECT_EQ(g_systemModelManager->isRedPoint(601), c.want || g_levelManager->haveStarPrize() ||
                                                             g_eliteManager->haveStarPrize());
    }
}

}  // namespace

#include "platform/ui/ListView.h"

namespace {

TEST_F(LevelMainViewTest, LeftOnItsDailyTabTheHubComesBackToThatPageWithTheStripWhereItWas) {
    campaignOf(2);
    openCity();
    auto view = openHub(Json{{"selViewIndex", "daily"}});
    ASSERT_TRUE(view && view->dailyStrip());
    ASSERT_GE(view->dailyOrder().size(), 2u);
    view->setPage(2);
    harness().advance(0.5);
    view->dailyStrip()->setInnerContainerPosition(platform::Vec2(-20, 0));
    _city->onChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
    harness().advance(0.5);
    views.clear();
    g_sceneManager->returnToView(Json{{"folder", "level"}, {"view", "LevelMainView"}});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["data"], Json({{"selViewIndex", "daily"}, {"index", 2}, {"flag", false}}));
    _city->onChangeView(views[0]);
    harness().advance(0.1);
    ASSERT_TRUE(hub());
    EXPECT_EQ(hub()->currentTab().value_or(""), "daily");
    EXPECT_EQ(hub()->dailyPage(), 2);
    EXPECT_FLOAT_EQ(hub()->dailyStrip()->getInnerContainerPosition().x, -20) << "the strip stands where it was left";
}

}  // namespace

namespace {

TEST_F(LevelMainViewTest, TheDailyTabOpensOnTheFirstOpenMapNotPassedAndItsFightFollowsThePage) {
    campaignOf(2);
    // Seven daily maps; maps 3 and 5 open on day 2, so the order is 3, 5, 1, 2, 4, 6, 7.
    for (int64_t id = 1; id <= 7; ++id) {
        Json& map = row("dailyMap", id);
        map["id"] = id;
        map["name"] = "Map " + std::to_string(id);
        map["weekday"] = id == 3 || id == 5 ? Json{2} : Json{6};
    }
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 2}, {"dc_record", {3}}});
    openCity();
    auto view = openHub(Json{{"selViewIndex", "daily"}});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->dailyOrder(), (std::vector<int64_t>{3, 5, 1, 2, 4, 6, 7}));
    EXPECT_EQ(view->dailyPage(), 2) << "map 3 is passed, map 5 open";
    auto fight = std::dynamic_pointer_cast<platform::ui::Widget>(view->part("fightbtn"));
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->isEnabled());
    view->setPage(1);  // map 3, passed today
    EXPECT_FALSE(fight->isEnabled());
    view->setPage(3);  // map 1, closed today
    EXPECT_FALSE(fight->isEnabled());
    EXPECT_FALSE(view->part("Text_17")->isVisible());
    // Map 5 waits today: the daily red point, from the tab's level on.
    EXPECT_TRUE(g_dailyCopyManager->isRedPoint());
    g_selfModel->setLevel(11);
    EXPECT_FALSE(g_dailyCopyManager->isRedPoint());
    g_selfModel->setLevel(30);
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 2}, {"dc_record", {3, 5}}});
    EXPECT_FALSE(g_dailyCopyManager->isRedPoint()) << "every open map passed";
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", 2}, {"dc_record", {3}}});

    // The strip at x = -360 shows pages 3 to 5: page 2 scrolls it to -180, page 6 to -540.
    harness().advance(0.5);
    struct Scroll {
        int64_t page;
        float x;
    };
    for (const Scroll c : {Scroll{2, -180}, Scroll{4, -360}, Scroll{6, -540}}) {
        view->dailyStrip()->setInnerContainerPosition(platform::Vec2(-360, 0));
        view->setPage(c.page);
        harness().advance(0.4);
        EXPECT_FLOAT_EQ(view->dailyStrip()->getInnerContainerPosition().x, c.x) << c.page;
    }
}

}  // namespace
