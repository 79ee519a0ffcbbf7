// The city's view switch: which request opens what, where each view stands, how the
// header and footer come and go, and what the city tells the rest of the game.
#include "app/scenes/CityScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Registration.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

using platform::Json;

namespace {

// What the stand-in views were given, by view name.
std::vector<std::pair<std::string, Json>>& received() {
    static std::vector<std::pair<std::string, Json>> list;
    return list;
}

void registerStandIns() {
    for (auto [folder, view] : std::vector<std::pair<const char*, const char*>>{
             {"main", "MainView"}, {"mall", "ShopView"}, {"team", "TeamView"}, {"level", "LevelMainView"}}) {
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
        _city = CityScene::create(Json::object());
        _harness.runScene(_city);
        _harness.step();
        _changes = g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, [this](Json& event) {
            _changed.push_back(event["param"].value("view", std::string()));
        });
    }

    void open(const std::string& folder, const std::string& view, const Json& extra = Json::object()) {
        Json request = {{"folder", folder}, {"view", view}};
        request.update(extra);
        g_sceneManager->NewChangeView(request, extra.value("data", Json()));
    }

    platform::test::Harness _harness;
    platform::test::SingletonScope _singletons{&g_gameContext, &g_viewInfo, &g_sceneManager};
    std::shared_ptr<CityScene> _city;
    platform::Registration _changes;
    std::vector<std::string> _changed;
};

TEST_F(CitySceneViewSwitch, TheFirstViewWithoutABattleOrLoginIsTheMainViewWithHeaderAndFooter) {
    ASSERT_TRUE(_city->mainView());
    EXPECT_EQ(_city->curContent(), "MainView");
    EXPECT_EQ(_city->mainView()->getParent(), _city->getBgLayer().get());
    ASSERT_TRUE(_city->head());
    EXPECT_EQ(_city->head()->getTag(), CityScene::HEAD_LAYER_TAG);
    EXPECT_EQ(_city->head()->getLocalZOrder(), CityScene::HEADER_ZORDER);
    ASSERT_TRUE(_city->foot());
    EXPECT_EQ(_city->foot()->getLocalZOrder(), CityScene::FOOTER_ZORDER);
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(100));
}

TEST_F(CitySceneViewSwitch, RequestsThatChangeNothing) {
    auto main = _city->mainView();
    auto head = _city->head();
    // A view the table lacks, a folder the table lacks, and the view already shown.
    for (const auto& [folder, view] : std::vector<std::pair<std::string, std::string>>{
             {"main", "NoSuchView"}, {"nowhere", "MainView"}, {"main", "MainView"}}) {
        SCOPED_TRACE(folder + "." + view);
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
    auto shop = _city->getContentLayer()->getChildByName("ShopView");
    ASSERT_TRUE(shop);
    open("mall", "ShopView", {{"data", {{"tab", 2}}}});
    open("mall", "ShopView");  // no data: nothing handed on
    EXPECT_EQ(_city->getContentLayer()->getChildByName("ShopView"), shop);
    ASSERT_EQ(received().size(), 2u);
    EXPECT_EQ(received()[0].second["tab"], 1);
    EXPECT_EQ(received()[1].second["tab"], 2);

    open("team", "TeamView", {{"data", {{"a", 1}}}});
    open("team", "TeamView", {{"data", {{"a", 2}}}});
    EXPECT_EQ(received().size(), 3u);
}

TEST_F(CitySceneViewSwitch, TheHeaderIsRebuiltOnEveryChangeAndSlidesDownWhenItComesIn) {
    for (int round = 0; round < 2; ++round) {
        auto before = _city->head();
        open(round ? "main" : "battle", round ? "MainView" : CityScene::BATTLE_VIEW);
        auto head = _city->head();
        ASSERT_TRUE(head);
        EXPECT_NE(head, before);
        EXPECT_FLOAT_EQ(head->getPosition().y, CityScene::kHeaderSlide);
        _harness.advance(CityScene::kSlideSeconds + 0.05);
        EXPECT_NEAR(head->getPosition().y, 0, 0.01);
    }
    // "hide" takes the header away.
    open("team", "TeamView");
    EXPECT_FALSE(_city->head());
    EXPECT_FALSE(_city->getChildByTag(CityScene::HEAD_LAYER_TAG));
}

TEST_F(CitySceneViewSwitch, TheFooterStaysAcrossShowAndGoesWithHideOrOut) {
    auto foot = _city->foot();
    ASSERT_TRUE(foot);
    _harness.advance(1);
    open("mall", "ShopView");  // "show": the same footer, no second slide
    EXPECT_EQ(_city->foot(), foot);
    EXPECT_EQ(foot->getNumberOfRunningActions(), 0u);

    open("level", "LevelMainView", {{"footerStyle", "out"}});
    EXPECT_FALSE(_city->foot());
    ASSERT_TRUE(foot->getParent());  // still sliding away
    _harness.advance(CityScene::kSlideSeconds + 0.05);
    EXPECT_FALSE(foot->getParent());

    open("main", "MainView", {{"footerStyle", "hide"}});  // nothing to hide
    EXPECT_FALSE(_city->foot());
    open("mall", "ShopView", {{"footerStyle", "in"}});
    auto slid = _city->foot();
    ASSERT_TRUE(slid);
    EXPECT_FLOAT_EQ(slid->getPosition().y, -CityScene::kFooterSlide);
    open("main", "MainView", {{"footerStyle", "hide"}});
    EXPECT_FALSE(_city->foot());
    EXPECT_FALSE(slid->getParent());
}

TEST_F(CitySceneViewSwitch, TheIdleBattleIsKeptWhileOtherViewsShow) {
    open("battle", CityScene::BATTLE_VIEW);
    ASSERT_EQ(_city->getBattleLayer()->getChildrenCount(), 1u);
    auto battle = _city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW);
    ASSERT_TRUE(battle);
    EXPECT_TRUE(_city->getBattleLayer()->isVisible());
    EXPECT_FALSE(_city->mainView());
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(5500));

    open("mall", "ShopView");
    EXPECT_FALSE(_city->getBattleLayer()->isVisible());
    EXPECT_TRUE(_city->getContentLayer()->getChildByName("ShopView"));
    open("battle", CityScene::BATTLE_VIEW);
    EXPECT_TRUE(_city->getBattleLayer()->isVisible());
    EXPECT_EQ(_city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW), battle);
    EXPECT_EQ(_city->getContentLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(_changed, (std::vector<std::string>{"BattleView", "ShopView", "BattleView"}));
}

TEST_F(CitySceneViewSwitch, TheViewChangeIsAnnouncedAfterTheViewHasItsData) {
    std::vector<std::string> order;
    auto heard = g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, [&](Json&) { order.push_back("announced:" + std::to_string(received().size())); });
    open("mall", "ShopView", {{"data", {{"tab", 1}}}});
    EXPECT_EQ(order, std::vector<std::string>{"announced:1"});
    EXPECT_EQ(_city->curContent(), "ShopView");
    EXPECT_EQ(g_sceneManager->getCurrentViewID(), std::optional<int>(700));
}

TEST_F(CitySceneViewSwitch, ThePreviousLayerRecordFoldsExtraKeysIntoItsData) {
    _city->recordPrevLayerInfo({{"folder", "mall"}, {"view", "ShopView"}, {"tab", 3}});
    EXPECT_EQ(_city->getPrevLayerInfo(),
              (Json{{"folder", "mall"}, {"view", "ShopView"}, {"data", {{"tab", 3}}}}));
    _city->recordPrevLayerInfo(Json());
    EXPECT_TRUE(_city->getPrevLayerInfo().is_null());
}

TEST(CitySceneEntry, TheLoginRoadEndsInTheIdleBattle) {
    registerStandIns();
    platform::test::Harness harness;
    platform::test::SingletonScope singletons{&g_gameContext, &g_viewInfo, &g_sceneManager};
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
