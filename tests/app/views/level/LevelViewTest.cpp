// The chapter view in the city: its map holds each barrier followed by its box when it
// has one and opens centred on the item after those reached, a barrier's tap opens its
// tip, the star boxes follow the stars, the big award box hides once taken, leaving for
// another screen records the chapter and position; the picture shows a chapter's map and
// star row over the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/level/LevelView.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/c_LevelRewardIcon.h"
#include "app/views/level/starPrizeBtn.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "support/Harness.h"

namespace {

using platform::Json;

// Tests share one order of calls: set the level data, call openCity, then open the view. The
// manager's record is therefore in place before the view builds its map, and _city must exist
// before open can use it.
class LevelViewTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
    }
    // Sprite frames live in a process-wide cache, so they are emptied here to keep the next test
    // from seeing them. This runs before the base tear-down, the reverse of SetUp.
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    // No view-change handler is set here, unlike in the hub's fixture. A test that wants to
    // capture the switches asked of the scene manager installs its own.
    void openCity() {
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    // Sends the view change straight to the city, lets half a second pass on the test clock, then
    // finds the view by name in the content layer. The result is null when no such child stands
    // there or it has another type, so callers assert it before use.
    std::shared_ptr<LevelView> open(const Json& data) {
        _city->onChangeView(Json{{"folder", "level"}, {"view", "LevelView"}, {"data", data}});
        harness().advance(0.5);
        return std::dynamic_pointer_cast<LevelView>(_city->getContentLayer()->getChildByName(LevelView::VIEW));
    }
    // Gives the centre of a node in world coordinates, for use as a tap point: a node of 100 by 40
    // is taken at its local point (50, 20) and then converted.
    static platform::Vec2 worldOf(const std::shared_ptr<platform::Node>& node) {
        const platform::Size size = node->getContentSize();
        return node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(LevelViewTest, AChapterMapPlacesBoxesAfterTheirBarriersAndCentresTheItemAfterThoseReached) {
    // Boxes are cleared from the first four barriers and one is put on 205, so the map must hold
    // five barriers and one box: six items, with the box at index 5.
    for (int64_t id : {201, 202, 203, 204}) row("mapdata", id)["boxRewardShowIcon"] = Json::array();
    row("mapdata", 205)["boxRewardShowIcon"] = {43001};
    // Chapter 1 is passed in full and chapter 2 up to 202, which leaves 203 as the next barrier
    // and 204 and 205 out of reach.
    g_levelManager->setLevelData({{"map",
                                   {{"101", {3}}, {"102", {3}}, {"103", {3}}, {"104", {3}}, {"105", {3}},
                                    {"201", {3}}, {"202", {2}}}}});
    openCity();
    auto view = open(Json{{"chapterID", 2}});
    ASSERT_TRUE(view && view->isBuilt());
    const auto& items = view->items();
    ASSERT_EQ(items.size(), 6u);
    const int64_t barriers[] = {201, 202, 203, 204, 205};
    for (size_t i = 0; i < 5; ++i) {
        // An item is read through its barrier or its box pointer, so the pointer is asserted
        // before it is followed.
        ASSERT_TRUE(items[i].barrier) << i;
        EXPECT_EQ(items[i].barrier->barrierID(), barriers[i]);
    }
    ASSERT_TRUE(items[5].box);
    EXPECT_EQ(items[5].box->barrierID(), 205);
    // Barrier 205 has not been passed, and its box shows status 3. An earned box would show 2 and
    // a taken one 1.
    EXPECT_EQ(items[5].box->shownStatus(), 3);
    EXPECT_TRUE(items[2].barrier->isMarkedNext()) << "203 is the next barrier";
    EXPECT_TRUE(items[3].barrier->isGrey());
    EXPECT_TRUE(items[4].barrier->isGrey());
    EXPECT_FALSE(items[0].barrier->isGrey() || items[0].barrier->isMarkedNext());
    // Item 4 (barrier 204) stands in the middle of the map, the content kept in the area.
    const float height = view->map()->getContentSize().height;
    const float content = view->map()->getInnerContainerSize().height;
    // Offsets run from height - content, the far end, up to 0. With an area of 600, content of
    // 1000 and an item at y = 600, the offset is 300 - 600 = -300, inside [-400, 0]. The content
    // must be at least as tall as the area, because std::clamp needs its lower bound not to exceed
    // the upper one.
    const float want = std::clamp(height / 2 - items[3].barrier->getPositionY(), height - content, 0.f);
    EXPECT_FLOAT_EQ(view->mapPosition(), want);
}

TEST_F(LevelViewTest, ABarriersTapOpensItsTipAndATapBesideTheItemsOpensNothing) {
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {2}}}}});
    openCity();
    auto view = open(Json{{"chapterID", 1}});
    ASSERT_TRUE(view && !view->items().empty() && view->items()[1].barrier);
    // The miss comes first: with no tip open after it, the tip found later can only come from the
    // tap on the barrier.
    view->onMapTap(platform::Vec2(2, 300));
    harness().advance(0.3);
    EXPECT_FALSE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip"));
    // The tap aims at the centre of the icon's panel rather than at the item's own origin.
    view->onMapTap(worldOf(view->items()[1].barrier->part("Panel_Icon")));
    harness().advance(0.3);
    EXPECT_TRUE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip")) << "the barrier tip did not open";
}

TEST_F(LevelViewTest, TheStarRowFollowsTheStarsAndAChapterWithoutAStarTotalShowsAnEmptyBar) {
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {3}}}}});
    openCity();
    auto view = open(Json{{"chapterID", 1}});
    ASSERT_TRUE(view && view->starBoxes().size() == 3u);
    // Six stars of the sample's needs 5, 10 and 15: the first box is earned.
    EXPECT_STREQ(view->starBoxes()[0]->picture(), "ui/mission/dungeon_036.png");
    EXPECT_STREQ(view->starBoxes()[1]->picture(), "ui/mission/dungeon_032.png");
    EXPECT_TRUE(view->starBoxes()[0]->isGlowing());
    EXPECT_FALSE(view->starBoxes()[1]->isGlowing());
    // Taking the first box changes its picture from 036 to 037 and ends its glow, though the stars
    // stay at six. The record is changed directly in the manager, so the test asks for the redraw
    // itself.
    g_levelManager->addBoxReward(11);
    view->updateStarRow();
    EXPECT_STREQ(view->starBoxes()[0]->picture(), "ui/mission/dungeon_037.png");
    EXPECT_FALSE(view->starBoxes()[0]->isGlowing());
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(view->part("loadingBar"));
    ASSERT_TRUE(bar);
    // Six stars of the 15 the third box needs: 6 / 15 = 40 percent.
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.f);

    // The third box's need is the bar's divisor. With it at zero the six stars must give 0
    // percent, not a division by zero. The table row changes after the view was opened, so the
    // chapter list is asked for again before the redraw.
    row("map", 1)["startReward3Need"] = 0;
    g_levelManager->getChapterList(true);
    view->updateStarRow();
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.f);
}

TEST_F(LevelViewTest, TheBigAwardHidesOnceTakenAndLeavingRecordsTheChapterAndPosition) {
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {3}}}}});
    openCity();
    auto view = open(Json{{"chapterID", 1}});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->part("Panel_BigRewardBox")->isVisible());
    g_levelManager->setStarAward(10003);
    view->updateAwardBox();
    EXPECT_FALSE(view->part("Panel_BigRewardBox")->isVisible());
    // The position is read while the view still stands in the city, because the next change
    // replaces it.
    const float at = view->mapPosition();
    _city->onChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
    harness().advance(0.5);
    // From here the switch is only captured, so the event that returnToView builds can be examined
    // without being carried out.
    g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    // The return names the hub, yet the event must lead to the chapter view, since that is the
    // screen that recorded itself on leaving.
    g_sceneManager->returnToView(Json{{"folder", "level"}, {"view", "LevelMainView"}});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "LevelView");
    EXPECT_EQ(views[0]["data"].value("chapterID", 0), 1);
    EXPECT_EQ(views[0]["data"].value("flag", false), true);
    // The default of 1 exposes a missing position: map offsets are never above 0, so 1 cannot
    // match. The false default for the flag above works the same way.
    EXPECT_FLOAT_EQ(views[0]["data"].value("pos", 1.f), at);
}

TEST_F(LevelViewTest, AChaptersMapAndStarRowOverTheCity) {
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {2}}, {"103", {3}}}}});
    openCity();
    ASSERT_TRUE(open(Json{{"chapterID", 1}}));
    // The extra second lets the opened view settle before the picture is compared.
    harness().advance(1);
    EXPECT_TRUE(looksLike("level_chapter_map"));
}

}  // namespace

namespace {

TEST_F(LevelViewTest, AnObtainWayJumpOpensTheTipOfItsBarriersIcon) {
    // Chapter 3 of seven barriers with boxes after 301 and 303: 305's icon is item 7.
    Json& chapter = row("map", 3);
    chapter["name"] = "Chapter 3";
    chapter["posId"] = 1;
    chapter["startReward3Need"] = 21;
    Json map = Json::object();
    // Both earlier chapters are passed in full, so that chapter 3 is open when the jump asks for
    // it.
    for (int64_t b : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) map[std::to_string(b)] = {3};
    for (int64_t n = 1; n <= 7; ++n) {
        Json& barrier = row("mapdata", 300 + n);
        barrier["mapID"] = 3;
        barrier["mapNum"] = 3;
        barrier["sceneNum"] = n;
        barrier["mapdataID"] = 20 + n;
        // Only 301 and 303 carry boxes, which gives the order 301, box, 302, 303, box, 304, 305.
        // Barrier 305 is thus the seventh item, index 6. Moving a box to or from a barrier before
        // 305 shifts that index.
        barrier["boxRewardShowIcon"] = n == 1 || n == 3 ? Json{43001} : Json::array();
        if (n <= 5) map[std::to_string(300 + n)] = {2};
    }
    g_levelManager->setLevelData({{"map", map}});
    openCity();
    // No chapterID is passed: the view has to work out chapter 3 from barrier 305 alone.
    auto view = open(Json{{"obwJumpParam", {305}}});
    ASSERT_TRUE(view && view->isBuilt());
    EXPECT_EQ(view->chapterID(), 3);
    ASSERT_GE(view->items().size(), 7u);
    ASSERT_TRUE(view->items()[6].barrier);
    EXPECT_EQ(view->items()[6].barrier->barrierID(), 305);
    harness().advance(0.3);
    EXPECT_TRUE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip")) << "the jump opens 305's tip";
    EXPECT_TRUE(g_obtainManager->isOnBattle());
}

}  // namespace

#include "app/views/level/LevelCell.h"
#include "app/views/level/RewardCell.h"
#include "data/LevelData.h"

namespace {

TEST_F(LevelViewTest, TheUnplacedRowsShowTheBarrierAndItsBox) {
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {2}}, {"103", {1}}}}});
    openCity();
    struct Case {
        int64_t barrier;
        int stars;
        bool grey;
        int boxStatus;
    };
    // Marks the box of 103 as taken. The three cases then cover each status: 102 is passed with
    // its box waiting (2), 103 has its box taken (1), and 105 is not reached (3).
    g_levelManager->updateBarrierBoxReward(103);
    for (const Case c : {Case{102, 2, false, 2}, Case{103, 1, false, 1}, Case{105, 0, true, 3}}) {
        SCOPED_TRACE(c.barrier);
        // The record is looked up by id and stays null if the chapter's list lacks the barrier,
        // which the assert below catches before a cell is given it.
        std::shared_ptr<LevelData> record;
        for (const auto& r : g_levelManager->getBarrierList(1))
            if (r->getId() == c.barrier) record = r;
        ASSERT_TRUE(record);
        auto cell = platform::ui::create<LevelCell>(1);
        cell->setData(record, "");
        // Stars fill from the left: with two stars, start0 and start1 show and start2 is hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cell->part(("start" + std::to_string(i)).c_str())->isVisible(), i < c.stars);
        EXPECT_EQ(cell->isGrey(), c.grey);
        auto box = platform::ui::create<RewardCell>(1);
        box->setData(record, RewardCell::Campaign);
        EXPECT_EQ(box->status(), c.boxStatus);
        EXPECT_EQ(box->part("Text_1")->isVisible(), c.boxStatus == 1);
    }
    auto cell = platform::ui::create<LevelCell>(1);
    cell->setData(g_levelManager->getBarrierData(102), "");
    cell->showLevelTip();
    harness().advance(0.3);
    EXPECT_TRUE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip"));
}

}  // namespace

#include "app/views/level/LevelTableView.h"
#include "app/views/level/LevelTableViewItem.h"

namespace {

TEST_F(LevelViewTest, TheTableKeepsOneItemOpenAndTheItemsBeforeItInPlace) {
    // The 100 given here is the height of a closed item, to which the second item returns once the
    // third opens.
    auto table = LevelTableView::create(100);
    table->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    table->setContentSize({300, 200});
    bool dropped = false;
    for (int i = 0; i < 3; ++i) {
        auto item = table->newItem(platform::Node::create());
        // Only the second item gets the callback, so the flag can be set by nothing but that
        // item's closing.
        if (i == 1) item->removeTaskInfo = [&dropped] { dropped = true; };
        table->pushBackCustomItem(item);
    }
    // The layout has to run before the positions are read, as they are the baseline for the checks
    // below.
    table->doLayout();
    auto y = [&](int i) { return table->itemAt(i)->getPositionY(); };
    const float first = y(0), second = y(1);
    const float height = table->getInnerContainer()->getContentSize().height;

    auto* two = table->itemAt(1);
    // The item is resized first and openItem is called afterwards. It returns the item whose size
    // has changed and closes the one that was open. Positions count up from the bottom of the
    // content, so growth pushes up the items listed before it.
    two->setContentSize({300, 150});  // the second opens by 50
    EXPECT_EQ(table->openItem(), two);
    EXPECT_FLOAT_EQ(y(0), first + 50) << "the item before moves with the growth";
    EXPECT_FLOAT_EQ(table->getInnerContainer()->getContentSize().height, height + 50);

    auto* three = table->itemAt(2);
    three->setContentSize({300, 180});  // the third opens by 80: the second closes
    EXPECT_EQ(table->openItem(), three);
    EXPECT_TRUE(dropped) << "the closed item's content dropped its task information";
    EXPECT_FLOAT_EQ(two->getContentSize().height, 100);
    // The second item gives back its 50 and the third adds 80, so the first ends 80 above its
    // starting place.
    EXPECT_FLOAT_EQ(y(0), first + 50 - 50 + 80);
    // The second item's own closing does not move it. Only the third, which lies below it, lifts
    // it by 80.
    EXPECT_FLOAT_EQ(y(1), second + 80);

    // Scrolling the open content into view keeps it inside the view.
    table->updatePosByIndex(3, 180);
    // The lowest allowed scroll position is the view height less the content height. If the items
    // stand without gaps, the content is 100 + 100 + 180 = 380 and the limit is 200 - 380 = -180.
    const float low = table->getContentSize().height - table->getInnerContainer()->getContentSize().height;
    EXPECT_GE(table->getScrollPos().y, low);
    EXPECT_LE(table->getScrollPos().y, 0);
}

}  // namespace
