// The city's view switch: which request opens what, where each view stands, how the
// header and footer come and go, and what the city tells the rest of the game.
#include "app/scenes/CityScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/tips/SysSetting/BroadCast.h"
#include "app/tips/TipBase.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "managers/TipManager.h"
#include "platform/fs/FileUtils.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Registration.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

using platform::Json;

namespace {

// What the stand-in views were given, by view name.
std::vector<std::pair<std::string, Json>>& received() {
    // One list serves the whole program, because the callbacks are registered on the class and not
    // on a city. It outlives a test, so the fixture empties it in SetUp.
    static std::vector<std::pair<std::string, Json>> list;
    return list;
}

// Puts plain nodes in place of four views, so the tests see only what the city itself does. It
// must run before a city opens its first view. The battle view is not replaced here.
void registerStandIns() {
    for (auto [folder, view] : std::vector<std::pair<const char*, const char*>>{
             {"main", "MainView"}, {"mall", "ShopView"}, {"team", "TeamView"}, {"level", "LevelMainView"}}) {
        // The callback outlives the loop, so it needs its own copy of the name. A structured
        // binding could not be captured directly before C++20 either.
        std::string name = view;
        CityScene::registerView(folder, view,
                                {[] { return platform::Node::create(); },
                                 [name](platform::Node&, const Json& data) { received().emplace_back(name, data); }});
    }
}

class CitySceneViewSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        registerStandIns();
        received().clear();
        // Empty scene data names no view, so the city chooses its first view by itself.
        _city = CityScene::create(Json::object());
        _harness.runScene(_city);
        _harness.step();
        // Added after the step that opens the first view, so _changed holds only what the test
        // itself brings about.
        _changes = g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, [this](Json& event) {
            _changed.push_back(event["param"].value("view", std::string()));
        });
    }

    // The extra keys are merged into the request beside folder and view, which is how footerStyle
    // gets there. The value under "data" is also passed as the second argument; without that key a
    // null goes in its place.
    void open(const std::string& folder, const std::string& view, const Json& extra = Json::object()) {
        Json request = {{"folder", folder}, {"view", view}};
        request.update(extra);
        g_sceneManager->NewChangeView(request, extra.value("data", Json()));
    }

    platform::test::Harness _harness;
    platform::test::SingletonScope _singletons{&g_gameContext, &g_viewInfo, &g_sceneManager};
    std::shared_ptr<CityScene> _city;
    // Declared after the singletons, so it is destroyed before them and the listener goes while
    // the context still exists.
    platform::Registration _changes;
    std::vector<std::string> _changed;
};

TEST_F(CitySceneViewSwitch, TheFirstViewWithoutABattleOrLoginIsTheMainViewWithHeaderAndFooter) {
    ASSERT_TRUE(_city->mainView());
    EXPECT_EQ(_city->curContent(), "MainView");
    // The main view stands on the background layer, unlike the shop view, which the tests below
    // find on the content layer.
    EXPECT_EQ(_city->mainView()->getParent(), _city->getBgLayer().get());
    ASSERT_TRUE(_city->head());
    EXPECT_EQ(_city->head()->getTag(), CityScene::HEAD_LAYER_TAG);
    EXPECT_EQ(_city->head()->getLocalZOrder(), CityScene::HEADER_ZORDER);
    ASSERT_TRUE(_city->foot());
    EXPECT_EQ(_city->foot()->getLocalZOrder(), CityScene::FOOTER_ZORDER);
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(100));
}

TEST_F(CitySceneViewSwitch, RequestsThatChangeNothing) {
    // A real change builds a new header, so the same view and header afterwards show that the
    // request was dropped and not carried out a second time.
    auto main = _city->mainView();
    auto head = _city->head();
    // A view the table lacks, a folder the table lacks, and the view already shown.
    for (const auto& [folder, view] : std::vector<std::pair<std::string, std::string>>{
             {"main", "NoSuchView"}, {"nowhere", "MainView"}, {"main", "MainView"}}) {
        SCOPED_TRACE(folder + "." + view);
        // Data is sent on purpose: the main view is registered with a recorder, so reopening it
        // would leave an entry if the data were handed on.
        open(folder, view, {{"data", {{"x", 1}}}});
        EXPECT_EQ(_city->mainView(), main);
        EXPECT_EQ(_city->head(), head);
        EXPECT_EQ(_city->curContent(), "MainView");
    }
    EXPECT_TRUE(_changed.empty());
    EXPECT_TRUE(received().empty());
}

TEST_F(CitySceneViewSwitch, OnlyTheShopGenreOfViewsTakesDataWhenOpenedOverItself) {
    open("mall", "ShopView", {{"data", {{"tab", 1}}}});
    // Taken after the first opening. Finding the same node at the end shows that the later
    // requests fed the view without building it again.
    auto shop = _city->getContentLayer()->getChildByName("ShopView");
    ASSERT_TRUE(shop);
    open("mall", "ShopView", {{"data", {{"tab", 2}}}});
    open("mall", "ShopView");  // no data: nothing handed on
    EXPECT_EQ(_city->getContentLayer()->getChildByName("ShopView"), shop);
    // Three requests leave two entries: tab 1 when the view opened, tab 2 over itself, and none
    // for the request without data.
    ASSERT_EQ(received().size(), 2u);
    EXPECT_EQ(received()[0].second["tab"], 1);
    EXPECT_EQ(received()[1].second["tab"], 2);

    open("team", "TeamView", {{"data", {{"a", 1}}}});
    open("team", "TeamView", {{"data", {{"a", 2}}}});
    // The first team request raised the count from 2 to 3. The second came over the same view and
    // its data was not handed on.
    EXPECT_EQ(received().size(), 3u);
}

TEST_F(CitySceneViewSwitch, TheHeaderIsRebuiltOnEveryChangeAndSlidesDownWhenItComesIn) {
    for (int round = 0; round < 2; ++round) {
        auto before = _city->head();
        // Round 0 goes from the main view to the battle and round 1 back again, so both requests
        // are real changes.
        open(round ? "main" : "battle", round ? "MainView" : CityScene::BATTLE_VIEW);
        auto head = _city->head();
        ASSERT_TRUE(head);
        EXPECT_NE(head, before);
        // Checked before any time passes: the header starts a full slide above its place and comes
        // down to 0.
        EXPECT_FLOAT_EQ(head->getPosition().y, CityScene::kHeaderSlide);
        // The 0.05 seconds beyond the slide make sure that the last step has run.
        _harness.advance(CityScene::kSlideSeconds + 0.05);
        EXPECT_NEAR(head->getPosition().y, 0, 0.01);
    }
    // "hide" takes the header away.
    open("team", "TeamView");
    EXPECT_FALSE(_city->head());
    EXPECT_FALSE(_city->getChildByTag(CityScene::HEAD_LAYER_TAG));
}

TEST_F(CitySceneViewSwitch, TheFooterStaysAcrossShowAndGoesWithHideOrOut) {
    // The footer is kept here so that it can still be asked for its parent after the city has let
    // it go.
    auto foot = _city->foot();
    ASSERT_TRUE(foot);
    // Lets the footer's entry slide finish. Otherwise its action would still be running and be
    // taken for a second slide.
    _harness.advance(1);
    open("mall", "ShopView");  // "show": the same footer, no second slide
    EXPECT_EQ(_city->foot(), foot);
    EXPECT_EQ(foot->getNumberOfRunningActions(), 0u);

    open("level", "LevelMainView", {{"footerStyle", "out"}});
    // With "out" the city forgets the footer at once, while the node stays attached until its
    // slide ends. A footer asked for in between would therefore be a new one.
    EXPECT_FALSE(_city->foot());
    ASSERT_TRUE(foot->getParent());  // still sliding away
    _harness.advance(CityScene::kSlideSeconds + 0.05);
    EXPECT_FALSE(foot->getParent());

    open("main", "MainView", {{"footerStyle", "hide"}});  // nothing to hide
    EXPECT_FALSE(_city->foot());
    open("mall", "ShopView", {{"footerStyle", "in"}});
    auto slid = _city->foot();
    ASSERT_TRUE(slid);
    // With "in" a new footer starts below its place, at minus the slide distance.
    EXPECT_FLOAT_EQ(slid->getPosition().y, -CityScene::kFooterSlide);
    // No time has passed since "in", so the footer is hidden at the very start of its slide.
    // Unlike "out", "hide" detaches the node at once, without an action to wait for.
    open("main", "MainView", {{"footerStyle", "hide"}});
    EXPECT_FALSE(_city->foot());
    EXPECT_FALSE(slid->getParent());
}

TEST_F(CitySceneViewSwitch, TheIdleBattleIsKeptWhileOtherViewsShow) {
    open("battle", CityScene::BATTLE_VIEW);
    ASSERT_EQ(_city->getBattleLayer()->getChildrenCount(), 1u);
    // Compared at the end with the node found after the return: the battle must be the same one,
    // not a fresh copy.
    auto battle = _city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW);
    ASSERT_TRUE(battle);
    EXPECT_TRUE(_city->getBattleLayer()->isVisible());
    EXPECT_FALSE(_city->mainView());
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(5500));

    open("mall", "ShopView");
    // The layer is only made invisible; its child stays, which lets the battle go on from where it
    // was.
    EXPECT_FALSE(_city->getBattleLayer()->isVisible());
    EXPECT_TRUE(_city->getContentLayer()->getChildByName("ShopView"));
    open("battle", CityScene::BATTLE_VIEW);
    EXPECT_TRUE(_city->getBattleLayer()->isVisible());
    EXPECT_EQ(_city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW), battle);
    // The shop view, in contrast, is removed when the battle comes back.
    EXPECT_EQ(_city->getContentLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(_changed, (std::vector<std::string>{"BattleView", "ShopView", "BattleView"}));
}

// The battle tab fights the current campaign barrier: the enemies stand where that
// barrier's row puts them. A wave found while the tab was away enters when it opens again.
TEST_F(CitySceneViewSwitch, TheBattleTabFightsTheCurrentBarrierAndLetsAFoundWaveIn) {
    // Only this test needs the campaign's tables and managers, so they are created on top of the
    // fixture's singletons.
    _singletons.create({&g_clientDB, &g_levelManager, &g_handUpManager, &g_battleManager});
    platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
    g_clientDB->loadTable("mapdata", "mapData.json");
    g_clientDB->loadTable("monster", "monster.json");
    // Barriers 101 to 103 passed: 103 is current, its row has enemies at 3, 8 and 13.
    g_levelManager->setLevelData({{"map", {{"101", {3}}, {"102", {3}}, {"103", {1}}}}});
    int entrances = 0;
    auto heard = g_gameContext->addEvt(BATTLE_MSG::ENEMY_ENTRANCE_EVT, [&](Json&) { ++entrances; });

    // Set to another state than the one expected below, so that Finding can only come from the
    // battle's start.
    g_handUpManager->setHandupBarrierStatus(Handup_BarrierStatus::Fighting);
    open("battle", CityScene::BATTLE_VIEW);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleAuto);
    std::vector<int64_t> stations;
    // A fighter without a position would show up as 0 in the list. The comparison is by order too,
    // so the row's 3, 8, 13 must come out in that sequence.
    for (const Json& fighter : g_battleManager->getFightList(2, 1)) stations.push_back(fighter.value("posindex", 0));
    EXPECT_EQ(stations, (std::vector<int64_t>{3, 8, 13}));
    EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), Handup_BarrierStatus::Finding);
    EXPECT_EQ(entrances, 0);

    // Away and back: the battle is not restarted, so the state stands as it was; a wave
    // found meanwhile is let in, and the idle battle fights it.
    struct Case {
        // state is set while another view shows; entrances and after are what the return to the
        // battle must give.
        int state;
        int entrances;
        int after;
    };
    // Found is the only state that the return acts on: it sends one entrance event and becomes
    // Fighting. The other two come back unchanged and send nothing.
    for (const Case& c : std::vector<Case>{{Handup_BarrierStatus::Found, 1, Handup_BarrierStatus::Fighting},
                                           {Handup_BarrierStatus::Fighting, 0, Handup_BarrierStatus::Fighting},
                                           {Handup_BarrierStatus::Finding, 0, Handup_BarrierStatus::Finding}}) {
        SCOPED_TRACE(c.state);
        entrances = 0;
        open("mall", "ShopView");
        // Set only once the shop is open, so that the battle view sees the new state for the first
        // time on its return.
        g_handUpManager->setHandupBarrierStatus(c.state);
        open("battle", CityScene::BATTLE_VIEW);
        EXPECT_EQ(g_handUpManager->getHandupBarrierStatus(), c.after);
        EXPECT_EQ(entrances, c.entrances);
    }
}

// Before any barrier is passed the idle battle fights the first barrier; barriers beyond
// the passed and the next have no record.
TEST(LevelManagerBarrierData, PassedNextAndFirstBarriersHaveRecords) {
    platform::test::SingletonScope singletons{&g_clientDB, &g_levelManager};
    platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
    g_clientDB->loadTable("mapdata", "mapData.json");
    struct Case {
        int64_t id;
        bool found;
        int64_t rowID;
        int64_t star;
    };
    // A failed ASSERT leaves only this lambda, so the rest of the test still runs. The trace then
    // names the barrier.
    auto check = [](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            auto record = g_levelManager->getBarrierData(c.id);
            ASSERT_EQ(record != nullptr, c.found);
            // Without a record there is nothing more to compare; the zeros in such a case are not
            // looked at.
            if (!record) continue;
            ASSERT_TRUE(record->getBase());
            EXPECT_EQ(record->getBase()->value("id", 0), c.rowID);
            EXPECT_EQ(record->getStar(), c.star);
        }
    };
    // With nothing passed, 101 is the next barrier and has a record without stars, while 102 has
    // none. The id 1 leads to the first barrier's row, 101.
    check({{1, true, 101, 0}, {101, true, 101, 0}, {102, false, 0, 0}});
    g_levelManager->setLevelData({{"map", {{"101", {3, 2, 1}}, {"102", {2}}}}});
    // With 101 and 102 passed, the next one is 103, with a row but 0 stars, and 104 is out of
    // reach. The id 1 still gives row 101, and its record carries that barrier's 3 stars only when
    // asked for as 101.
    check({{101, true, 101, 3}, {102, true, 102, 2}, {103, true, 103, 0}, {104, false, 0, 0}, {1, true, 101, 0}});
    // The list {3, 2, 1} holds the stars first and the times second, hence 2.
    EXPECT_EQ(g_levelManager->getBarrierData(101)->getTimes(), 2);
}

// Pop-up rows open over the view: a dialog (type 2) by its name with its panel type; a
// type the city does not know shows nothing. The view, header and footer stay.
TEST_F(CitySceneViewSwitch, PopUpRowsOpenOverTheViewAndLeaveItsFrame) {
    _singletons.create({&g_tipManager});
    // The row names a header of its own, yet the city's header must stay as it is, since a pop-up
    // row does not change the frame.
    g_viewInfo->setViewInfo("mall", "VipGiftTip", {{"id", 710}, {"viewType", 2}, {"view", "CityPopUpTip"},
                                                   {"panelType", 3}, {"header", "header4"}});
    // It names the same dialog as the row above, so if the unknown type 5 did open something, the
    // opener would record it.
    g_viewInfo->setViewInfo("mall", "OddTip", {{"id", 720}, {"viewType", 5}, {"view", "CityPopUpTip"}});
    std::vector<Json> opened;
    TipManager::setOpener("CityPopUpTip", [&](const TipManager::TipArgs& args) {
        opened.push_back(args.arg("a"));
        return platform::Node::create();
    });
    auto main = _city->mainView();
    auto head = _city->head();
    auto foot = _city->foot();
    const auto viewID = g_sceneManager->getCurrentViewID();
    for (const char* view : {"VipGiftTip", "OddTip"}) {
        SCOPED_TRACE(view);
        open("mall", view);
        EXPECT_EQ(_city->curContent(), "MainView");
        EXPECT_EQ(_city->mainView(), main);
        EXPECT_EQ(_city->head(), head);
        EXPECT_EQ(_city->foot(), foot);
        EXPECT_EQ(g_sceneManager->getCurrentViewID(), viewID);
    }
    // The opener refers to the local list, so it is taken away before the list goes out of scope.
    TipManager::setOpener("CityPopUpTip", nullptr);
    // Exactly one entry: the panel type 3 of the first row, passed on as "a".
    EXPECT_EQ(opened, std::vector<Json>{3});
    EXPECT_TRUE(_changed.empty());
}

TEST_F(CitySceneViewSwitch, TheViewChangeIsAnnouncedAfterTheViewHasItsData) {
    std::vector<std::string> order;
    // The number of entries received so far is written into the text at the moment of the event,
    // so the order of the two steps can be read from it: "announced:1" means the data came first,
    // "announced:0" would mean the reverse.
    auto heard = g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, [&](Json&) { order.push_back("announced:" + std::to_string(received().size())); });
    open("mall", "ShopView", {{"data", {{"tab", 1}}}});
    EXPECT_EQ(order, std::vector<std::string>{"announced:1"});
    EXPECT_EQ(_city->curContent(), "ShopView");
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(700));
}

TEST_F(CitySceneViewSwitch, ThePreviousLayerRecordFoldsExtraKeysIntoItsData) {
    // The key tab is neither folder nor view, so it moves under "data". A null clears the record.
    _city->recordPrevLayerInfo({{"folder", "mall"}, {"view", "ShopView"}, {"tab", 3}});
    EXPECT_EQ(_city->getPrevLayerInfo(),
              (Json{{"folder", "mall"}, {"view", "ShopView"}, {"data", {{"tab", 3}}}}));
    _city->recordPrevLayerInfo(Json());
    EXPECT_TRUE(_city->getPrevLayerInfo().is_null());
}

// A layout pop-up (type 1) opens by its layout name on the tips layer, over the view,
// which keeps its frame and its id; nothing is announced.
// The settings system opens its dialog on the tips layer, over the view shown.
TEST(CitySceneEntry, TheSettingsSystemOpensItsDialogOverTheView) {
    registerStandIns();
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_gameContext, &g_viewInfo, &g_sceneManager, &g_tipManager};
    c_Base::install();
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    harness.step();
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(city);
    auto view = city->mainView();
    g_sceneManager->changeViewBySysID(2400);
    size_t settings = 0;
    // Counted by class name, so other nodes on the layer would not disturb the result.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        settings += TipManager::classNameOf(*child) == "SysSetting";
    EXPECT_EQ(settings, 1u);
    EXPECT_EQ(city->mainView(), view);
    // Closing the notice opened from there brings the settings back.
    harness.advance(0.3);  // past the tip manager's guard against a double tap
    // The notice is opened while the settings dialog was the last thing shown, as it would be from
    // its button.
    auto notice = g_tipManager->showBroadCast(Json());
    ASSERT_TRUE(notice);
    auto* dialog = dynamic_cast<TipBase*>(notice.get());
    ASSERT_TRUE(dialog);
    BroadCast::backToSettings(*dialog);
    harness.step();
    // The whole layer is listed this time, so the check shows both that the notice is gone and
    // that the settings stand there once, not twice.
    std::vector<std::string> shown;
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren()) shown.push_back(TipManager::classNameOf(*child));
    EXPECT_EQ(shown, std::vector<std::string>{"SysSetting"});
}

TEST(CitySceneEntry, ALayoutPopUpOpensOnTheTipsLayerAndLeavesTheView) {
    registerStandIns();
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_gameContext, &g_viewInfo, &g_sceneManager};
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    harness.step();
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(city);
    // For type 1 the row's "view" is a layout name, which goes to the layout maker set below and
    // not to the tip manager.
    g_viewInfo->setViewInfo("city", "MoreSystemTip", {{"id", 730}, {"viewType", 1}, {"view", "l_City.moreSystem"}});
    std::vector<std::string> made;
    // The first function makes a node for a layout name and records the name; the second has
    // nothing to do here.
    SceneManager::setViewRoad({[&](const std::string& name) {
                                   made.push_back(name);
                                   return platform::Node::create();
                               },
                               [](platform::Node&, std::optional<bool>) {}});
    int changes = 0;
    auto heard = g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, [&](Json&) { ++changes; });
    const std::string content = city->curContent();
    auto view = city->mainView();
    auto head = city->head();
    auto foot = city->foot();
    const auto viewID = g_sceneManager->getCurrentViewID();
    g_sceneManager->NewChangeView({{"folder", "city"}, {"view", "MoreSystemTip"}});
    // Reset before the checks, because the first function refers to the local list and a failed
    // ASSERT would leave the test without reaching a later reset.
    SceneManager::setViewRoad({});
    EXPECT_EQ(made, std::vector<std::string>{"l_City.moreSystem"});
    auto tips = g_sceneManager->getTipsLayer();
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_EQ(city->curContent(), content);
    EXPECT_EQ(city->mainView(), view);
    EXPECT_EQ(city->head(), head);
    EXPECT_EQ(city->foot(), foot);
    // The row has the id 730, but a pop-up does not become the current view, so the id noted
    // before must still stand.
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), viewID);
    EXPECT_EQ(changes, 0);
}

TEST(CitySceneEntry, TheLoginRoadEndsInTheIdleBattle) {
    registerStandIns();
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_gameContext, &g_viewInfo, &g_sceneManager};
    // A bare scene under the login's name is enough: the city decides by the scene it came from.
    // The fixture above has no such scene and starts on the main view.
    g_sceneManager->registerScene("LoginScene", [] { return platform::Scene::create("LoginScene"); });
    ASSERT_TRUE(g_sceneManager->changeScene("LoginScene"));
    harness.step();
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    harness.step();
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(city);
    EXPECT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
    EXPECT_TRUE(city->head());
    EXPECT_TRUE(city->foot());
}

}  // namespace

namespace {

// The clipped background of the view shown: one holder on the background layer, emptied
// at each call; framed, the list frame picture lies over the image around the list window.
TEST_F(CitySceneViewSwitch, TheClippedBackgroundKeepsOneHolderAndFramesTheListWindow) {
    _city->showClipBg("bg/public_123.png", true);
    // The framed call before it left an image and a frame. One child afterwards shows that the
    // holder was emptied first and not added to.
    _city->showClipBg("bg/public_125.png", false);
    size_t holders = 0;
    // The comparison adds 0 or 1, so a second holder of the same name would be counted, where a
    // search by name would find just one.
    for (const auto& child : _city->getBgLayer()->getChildren()) holders += child->getName() == CityScene::CLIP_BG;
    EXPECT_EQ(holders, 1u);
    auto holder = _city->getBgLayer()->getChildByName(CityScene::CLIP_BG);
    ASSERT_EQ(holder->getChildrenCount(), 1u) << "unframed: the image alone";
    EXPECT_EQ(holder->getChildren().front()->getPosition(), platform::Vec2(0, -40));

    _city->showClipBg("bg/public_123.png", true);
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    // The last child is the one drawn on top, so the frame has to come after the image.
    auto clip = std::dynamic_pointer_cast<platform::ClippingNode>(holder->getChildren().back());
    ASSERT_TRUE(clip);
    // An inverted clip draws outside its stencil, which leaves the list window open and shows the
    // picture around it.
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getPosition(), platform::Vec2(0, 115));
    // The next view's change empties the layer.
    open("team", "TeamView");
    EXPECT_EQ(_city->getBgLayer()->getChildByName(CityScene::CLIP_BG), nullptr);
}

}  // namespace
