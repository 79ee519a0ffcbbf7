// The obtain-way panel and its cells: which ways are open, what a tap does, and the trail
// the jump leaves in the obtain service.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_FragmentInfo.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainCell.h"
#include "app/layer/l_ObtainWay.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Drives the obtain-way panel from a table row to the jump: a test rewrites the way list of kItem,
// opens the panel, presses a cell's go button and reads the outcome from views and
// g_obtainManager. The player's level and the campaign and elite progress decide which ways are
// open, so tests set them before the panel fills its cells. The origin, layer names, item, view id
// and jump parameter in g_obtainManager form the trail of a jump. Some tests write that trail by
// hand, to check its own rules or to have it reopened.
constexpr int64_t kItem = 43001;

class ObtainWayTest : public LayerFixture {
protected:
    // The base SetUp goes first because it loads the tables these rows are put into.
    void SetUp() override {
        LayerFixture::SetUp();
        // Barriers 3-3 to 3-5 of the campaign and 2-1, 2-2 of the elite levels, by id.
        for (int id : {303, 304, 305}) g_clientDB->findTable("mapdata")->put(ConfigKey(id), Json{{"ID", id}});
        for (int id : {201, 202}) g_clientDB->findTable("mapelitedata")->put(ConfigKey(id), Json{{"ID", id}});
    }
    // The campaign's next barrier after `passed` (0: none passed).
    static void passCampaign(int passed) {
        // An explicit object keeps the map {} when nothing is passed; a default Json would be
        // null. Otherwise only the last passed barrier is entered, under its id as a string: 304
        // gives one key "304", after which the cases below count 305 as the next barrier.
        Json map = Json::object();
        if (passed) map[std::to_string(passed)] = Json::array({1, 3, 0, 0, 0, 0, 0});
        g_levelManager->setLevelData({{"map", map}});
    }
    // Works as passCampaign does, for the elite levels: 201 passed makes 202 the next one.
    static void passElite(int passed) {
        Json map = Json::object();
        if (passed) map[std::to_string(passed)] = Json::array({1, 3, 0, 0, 0, 0, 0});
        g_eliteManager->setEliteData({{"map", map}});
    }
    // Returns null when the view does not open, so callers assert on it first. The cells exist
    // only after setCellContent, and the 0.3 s lets the panel settle before a press is aimed at
    // its buttons.
    std::shared_ptr<platform::Node> openPanel(int64_t typeID) {
        auto panel = g_sceneManager->showCCSView("l_ObtainWay", tips());
        if (!panel) return nullptr;
        c_Base::viewOf<l_ObtainWay>(panel.get())->setCellContent(typeID);
        harness().advance(0.3);
        return panel;
    }
    static std::shared_ptr<platform::ui::ListView> ways(const std::shared_ptr<platform::Node>& panel) {
        return std::dynamic_pointer_cast<platform::ui::ListView>(c_Base::of(panel.get())->getUI("lWays"));
    }
    // A list item wraps the cell's node as its first child. The pointer returned owns nothing: it
    // is good only as long as the panel lives, and a jump that empties the tips layer can end
    // that. An index without an item gives null.
    static l_ObtainCell* cellAt(const std::shared_ptr<platform::Node>& panel, int index) {
        auto item = ways(panel)->getItem(index);
        return item ? c_Base::viewOf<l_ObtainCell>(item->getChildren().front().get()) : nullptr;
    }
    // A press at the centre of the cell's go button moved by `move` and released there.
    void pressGo(l_ObtainCell& cell, platform::Vec2 move = {0, 0}) {
        // The point is taken once, before the press, since the release may destroy the cell. Each
        // event gets a step of its own, so the press, the move and the release are handled in
        // order.
        auto& input = platform::Director::getInstance().getEventDispatcher();
        const platform::Vec2 at = platform::test::Harness::worldCentre(*cell.getUI("btGo"));
        input.touchBegan(at);
        harness().step();
        input.touchMoved(at + move);
        harness().step();
        input.touchEnded(at + move);
        harness().step();
    }
};

TEST_F(ObtainWayTest, AWayOpensByLevelThenVipThenCampaignElseElite) {
    struct Case {
        const char* what;
        Json row;
        int level, campaignPassed, elitePassed;
        bool open;
    };
    // A barrier opens its way when it is not beyond the next one: 305 passes against 305 and 401
    // but not against 304. The first row fails on level alone although its barrier is reached. In
    // the row with both barriers nothing is passed; elite 202 would then be closed, as the last
    // row shows, so the open result comes from campaign 101.
    const Case cases[] = {
        {"level 30 against 29, barrier reached", {{"openLevel", 30}, {"openMapData", 101}}, 29, 305, 0, false},
        {"level 30 reached", {{"openLevel", 30}}, 30, 0, 0, true},
        {"VIP 3 against none", {{"openVip", 3}}, 60, 0, 0, false},
        {"305 against next barrier 305", {{"openMapData", 305}}, 60, 304, 0, true},
        {"305 against next barrier 304", {{"openMapData", 305}}, 60, 303, 0, false},
        {"305 against next barrier 401", {{"openMapData", 305}}, 60, 305, 0, true},
        {"campaign decides over elite", {{"openMapData", 101}, {"openMapEliteData", 202}}, 60, 0, 0, true},
        {"elite 202 against next elite 202", {{"openMapEliteData", 202}}, 60, 0, 201, true},
        {"elite 202 against next elite 201", {{"openMapEliteData", 202}}, 60, 0, 0, false},
    };
    for (const auto& c : cases) {
        // All three are set for every case, so none inherits progress from the one before.
        g_selfModel->setLevel(c.level);
        passCampaign(c.campaignPassed);
        passElite(c.elitePassed);
        EXPECT_EQ(l_ObtainCell::isWayOpen(c.row), c.open) << c.what;
    }
}

TEST_F(ObtainWayTest, AClosedWayHidesItsButtonUnlessForcedAndAMissingWayMakesNoCell) {
    g_selfModel->setLevel(29);
    row("item", kItem)["wayNum"] = Json::array({4, 0, -1, 999999, 1});  // 4 needs level 30
    auto panel = openPanel(kItem);
    ASSERT_TRUE(panel);
    ASSERT_EQ(ways(panel)->getItemCount(), 2u) << "no cell for 0, -1 and a way the table lacks";
    // Indices count the cells made, not the entries of wayNum: way 4 is cell 0, and way 1, the
    // fifth entry, is cell 1.
    l_ObtainCell* closed = cellAt(panel, 0);
    EXPECT_FALSE(closed->isOpen);
    EXPECT_FALSE(closed->getUI("btGo")->isVisible());
    EXPECT_TRUE(closed->getUI("lblgoto")->isVisible());
    EXPECT_TRUE(cellAt(panel, 1)->isOpen);
    EXPECT_FALSE(c_Base::of(panel.get())->getUI("lblway")->isVisible());

    // This cell stands on the tips layer by itself, without a panel or a list. The second argument
    // of setObtainWayId forces the button to show but leaves isOpen telling the truth about the
    // way.
    auto forced = c_Base::createNode_ccs("l_ObtainCell");
    tips()->addChild(forced);
    auto* cell = c_Base::viewOf<l_ObtainCell>(forced.get());
    ASSERT_TRUE(cell->setObtainWayId(4, true));
    EXPECT_FALSE(cell->isOpen);
    EXPECT_TRUE(cell->getUI("btGo")->isVisible());
    pressGo(*cell);
    EXPECT_EQ(views.size(), 1u) << "a forced cell of a closed way still jumps";
}

TEST_F(ObtainWayTest, WayListsOfPlaceholdersOrNoneLeaveTheirLabels) {
    // The length of wayNum chooses between list and label, not the number of cells made. Two
    // placeholders give a visible list with no cells, while an empty array hides the list and
    // shows the label.
    row("item", kItem)["wayNum"] = Json::array({0, -1});
    auto panel = openPanel(kItem);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(ways(panel)->isVisible());
    EXPECT_EQ(ways(panel)->getItemCount(), 0u);
    EXPECT_FALSE(c_Base::of(panel.get())->getUI("lblway")->isVisible());
    harness().advance(0.3);

    row("item", kItem)["wayNum"] = Json::array();
    auto empty = openPanel(kItem);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(ways(empty)->isVisible());
    EXPECT_TRUE(c_Base::of(empty.get())->getUI("lblway")->isVisible());
}

TEST_F(ObtainWayTest, ATapJumpsWithTheJumpParameterAndADragDoesNot) {
    row("item", kItem)["wayNum"] = Json::array({6});  // campaign 3-5, jump 610 with [305]
    // With 305 passed the next barrier is 401, so the way to 305 is open.
    passCampaign(305);
    g_sceneManager->setCurrentViewID(300);
    auto panel = openPanel(kItem);
    ASSERT_TRUE(panel);
    l_ObtainCell* cell = cellAt(panel, 0);
    ASSERT_TRUE(cell && cell->isOpen);

    // The limit lies between the two presses: a move of 21 counts as scrolling, one of 20 still as
    // a tap. The first must leave views empty for the count of 1 after the second to mean
    // anything.
    pressGo(*cell, {0, 21});
    EXPECT_TRUE(views.empty()) << "a vertical drag of 21 scrolls the list";
    pressGo(*cell, {0, 20});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["data"]["obwJumpParam"], Json::array({305}));
    EXPECT_EQ(g_obtainManager->getObtainViewID(), 300);
    EXPECT_EQ(g_obtainManager->getObtainJumpParam(), Json::array({305}));
    EXPECT_EQ(tips()->getChildrenCount(), 0u) << "the view switch emptied the tips layer";
    // The panel was opened with no origin set before it, so the tap makes kItem both the origin
    // and the item, and the panel is the trail's only entry.
    EXPECT_EQ(g_obtainManager->getObtainLayerName(), std::vector<std::string>{"l_ObtainWay"});
    EXPECT_EQ(g_obtainManager->getObtainOrgID(), kItem);
    EXPECT_EQ(g_obtainManager->getObtainID(), kItem);
}

TEST_F(ObtainWayTest, ALockedSystemFloatsItsMessageKeepsThePanelAndStillRecords) {
    row("item", kItem)["wayNum"] = Json::array({2});
    // row hands out the loaded table's own row, so the cell made afterwards reads this jump.
    row("obtainway", 2)["jump"] = 2900;  // the guild opens at level 20
    g_selfModel->setLevel(10);
    g_sceneManager->setCurrentViewID(200);
    auto panel = openPanel(kItem);
    ASSERT_TRUE(panel);
    l_ObtainCell* cell = cellAt(panel, 0);
    // The cell is open because the way's own conditions hold; the guild's level, 20 against the
    // player's 10, stops the player only when the jump is tried.
    ASSERT_TRUE(cell && cell->isOpen);
    pressGo(*cell);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(panel->getParent()) << "the panel stays";
    EXPECT_EQ(tips()->getChildrenCount(), 2u) << "the floating message stands beside the panel";
    EXPECT_EQ(g_obtainManager->getObtainViewID(), 200);
    EXPECT_TRUE(g_obtainManager->getObtainJumpParam().is_null());
}

TEST_F(ObtainWayTest, TheTrailKeepsOnePanelEntryLastAndANewOriginStartsAgain) {
    ObtainManager& obtain = *g_obtainManager;
    struct Step {
        const char* name;
        std::vector<std::string> trail;
    };
    // The origin is set before any name, because a change of origin empties the trail, as the step
    // to 30001 shows below.
    obtain.setObtainOrgID(10001);
    // The steps run on one trail, each building on the last. The panel's name is appended once and
    // a repeat adds nothing, while the page l_PetFateInfo replaces all that stood before it.
    const Step steps[] = {
        {"l_ItemDetailed", {"l_ItemDetailed"}},
        {"l_ObtainWay", {"l_ItemDetailed", "l_ObtainWay"}},
        {"l_ObtainWay", {"l_ItemDetailed", "l_ObtainWay"}},
        {"l_PetFateInfo", {"l_PetFateInfo"}},
    };
    for (const auto& s : steps) {
        obtain.setObtainLayerName(s.name);
        EXPECT_EQ(obtain.getObtainLayerName(), s.trail) << s.name;
    }
    obtain.setObtainOrgID(30001);
    EXPECT_TRUE(obtain.getObtainLayerName().empty());

    // The folder and the view stay at the top level, while selViewIndex moves under "data".
    obtain.setObtainViewInfo({{"folder", "equip"}, {"view", "EquipListView"}, {"selViewIndex", 2}});
    EXPECT_EQ(obtain.getObtainViewInfo(),
              Json({{"folder", "equip"}, {"view", "EquipListView"}, {"data", {{"selViewIndex", 2}}}}));
    // These get values other than their defaults first, so that what resetData keeps can be told
    // from what it clears.
    obtain.setObtainJumpParam(Json::array({305}));
    obtain.setObtainViewID(300);
    obtain.setOnBattle(true);
    obtain.setObtainFight(true);
    obtain.resetData();
    EXPECT_EQ(obtain.getObtainOrgID(), 0);
    EXPECT_FALSE(obtain.isObtainFight());
    EXPECT_TRUE(obtain.getObtainViewInfo().is_null());
    EXPECT_EQ(obtain.getObtainJumpParam(), Json::array({305})) << "the jump parameter, view id and battle flag stay";
    EXPECT_EQ(obtain.getObtainViewID(), 300);
    EXPECT_TRUE(obtain.isOnBattle());
}

TEST_F(ObtainWayTest, ACellCallbackAfterItsPanelLeftRecordsWhatThePanelCaptured) {
    row("item", kItem)["wayNum"] = Json::array({1});
    // The origin precedes the name here too; the other way round, the new origin would drop the
    // name.
    g_obtainManager->setObtainOrgID(10001);
    g_obtainManager->setObtainLayerName("l_ItemDetailed");
    auto panel = openPanel(kItem);
    ASSERT_TRUE(panel);
    // With this flag the tap leaves 10001 as the origin and adds the panel to the page's trail.
    // Without it kItem would become the origin, as in the tap test above.
    c_Base::viewOf<l_ObtainWay>(panel.get())->setNotOrg(true);
    std::weak_ptr<platform::Node> gone = panel;
    l_ObtainCell* cell = cellAt(panel, 0);
    // Once the test lets go, the tips layer's hold keeps the panel, and with it the raw cell
    // pointer, alive until the press. The cell must not be touched after pressGo.
    panel.reset();
    pressGo(*cell);  // the jump empties the tips layer, the panel goes, the callback runs
    harness().step();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(g_obtainManager->getObtainOrgID(), 10001) << "the page stays the origin";
    EXPECT_EQ(g_obtainManager->getObtainLayerName(), (std::vector<std::string>{"l_ItemDetailed", "l_ObtainWay"}));
    EXPECT_EQ(g_obtainManager->getObtainID(), kItem);
}

}  // namespace

namespace {

TEST_F(ObtainWayTest, TheTrailReopensItsPanelsInOrderAndIsThenForgotten) {
    // A page of the browser sent the player to the ways of Tidecat, and a way was taken.
    g_obtainManager->setObtainOrgID(10001);
    // The trail names a page, not a layer of its own: l_PetFateInfo comes back as the browser
    // l_DetailedInfo turned to index 4. The ways panel, second in the trail, opens after it and so
    // stands later among the children.
    g_obtainManager->setObtainLayerName("l_PetFateInfo");
    g_obtainManager->setObtainID(10002);
    g_obtainManager->setObtainLayerName(ObtainManager::OBTAIN_WAY);
    g_obtainManager->showObtainLayer();
    std::vector<std::string> opened;
    for (const auto& child : tips()->getChildren())
        if (auto* view = c_Base::of(child.get())) opened.push_back(view->getClassName());
    EXPECT_EQ(opened, (std::vector<std::string>{"l_DetailedInfo", "l_ObtainWay"}));
    for (const auto& child : tips()->getChildren())
        if (auto* browser = c_Base::viewOf<l_DetailedInfo>(child.get())) EXPECT_EQ(browser->getCurIndex(), 4);
    // Reopening uses the trail up: names and origin are both cleared, so the same panels are not
    // brought back a second time.
    EXPECT_TRUE(g_obtainManager->getObtainLayerName().empty());
    EXPECT_EQ(g_obtainManager->getObtainOrgID(), 0);
}

}  // namespace

namespace {

TEST_F(ObtainWayTest, TheFragmentBlockRecordsItsItemOnlyWhenAWayShows) {
    auto block = c_Base::createNode_ccs("c_FragmentInfo");
    ASSERT_TRUE(block);
    tips()->addChild(block);
    auto* view = c_Base::viewOf<c_FragmentInfo>(block.get());
    EXPECT_EQ(view->wayCount(), 0u) << "item 40521 has no row here";
    // The block reads its ways from obtainId, not from wayNum as the panel does. The 0 is a
    // placeholder and is skipped, which leaves ways 1 and 3.
    row("item", kItem)["obtainId"] = Json::array({0, 1, 3});
    view->setItem(kItem);
    EXPECT_EQ(view->wayCount(), 2u);
    // setItem alone has recorded the origin and the block's name; no button was pressed.
    EXPECT_EQ(g_obtainManager->getObtainOrgID(), kItem);
    EXPECT_EQ(g_obtainManager->getObtainLayerName(), std::vector<std::string>{"c_FragmentInfo"});
}

}  // namespace
