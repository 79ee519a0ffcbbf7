// The adventure hub in the city: the footer's adventure button opens it; its cells follow
// the system model's risk list (the animal switch off drops the secret realm, the sacred
// cell then follows the league), locked cells are grey with their level and refuse a
// tap, the league refuses while the server has not opened it, a drag opens nothing, and
// leaving records the hub for the way back and forgets the arena's cached lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/BtmView.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskTop.h"
#include "app/views/risk/RiskView.h"
#include "app/views/risk/l_PrizeIcon.h"
#include "managers/ArenaManager.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"
#include "support/Harness.h"

namespace {

using platform::Json;

class RiskViewTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_arenaManager, &g_leagueManager, &g_riskManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 30}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
    }
    // A control value of the loaded table, by its row id.
    void setControl(int64_t id, const char* value) { row("control", id)["value"] = value; }
    void openCity() {
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        // The view switches the cells ask for are heard, not made: most systems of the
        // hub have no screen yet.
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    }
    std::shared_ptr<RiskView> hub() const {
        return std::dynamic_pointer_cast<RiskView>(_city->getContentLayer()->getChildByName(RiskView::VIEW));
    }
    std::shared_ptr<RiskView> openHub() {
        _city->onChangeView(Json{{"folder", "risk"}, {"view", "RiskView"}});
        harness().advance(3);  // every cell has slid in
        return hub();
    }
    std::vector<int64_t> ids(const RiskView& view) const {
        std::vector<int64_t> out;
        for (const auto& cell : view.cells()) out.push_back(cell->sysID());
        return out;
    }
    std::shared_ptr<RiskCell> cellOf(const RiskView& view, int64_t id) const {
        for (const auto& cell : view.cells())
            if (cell->sysID() == id) return cell;
        return nullptr;
    }
    bool shows(const std::string& text) const {
        auto all = platform::test::Harness::labelTexts(*_city);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(RiskViewTest, TheFootersAdventureButtonOpensTheHubWithItsCellsInOrder) {
    setControl(26, "0");  // is_open_animal_system
    setControl(27, "1");  // is_open_fierce_system
    openCity();
    auto footer = std::dynamic_pointer_cast<BtmView>(_city->foot());
    ASSERT_TRUE(footer);
    // The city opens what the footer asks for, as in the game.
    g_sceneManager->setChangeViewHandler([this](const Json& event) { _city->onChangeView(event); });
    ASSERT_TRUE(footer->button(4));
    harness().tap(*footer->button(4));
    harness().advance(3);
    auto view = hub();
    ASSERT_TRUE(view) << "the adventure button opens the hub";
    EXPECT_EQ(ids(*view), (std::vector<int64_t>{1200, 420, 1300, 603, 604, 4000, 1620, 3700, 5400}));
    // Stacked from the top, 160 apart, inside a list as tall as the cells and the footer.
    EXPECT_EQ(view->listView()->getInnerContainerSize().height, 9 * 160 + 100);
    EXPECT_EQ(view->cells()[0]->getPositionY() - view->cells()[1]->getPositionY(), 160);
    EXPECT_EQ(view->cells()[0]->getPositionX(), 0) << "slid into place";
}

TEST_F(RiskViewTest, LockedCellsAreGreyWithTheirLevelAndRefuseATap) {
    g_selfModel->setLevel(20);
    openCity();
    auto view = openHub();
    ASSERT_TRUE(view);
    auto expedition = cellOf(*view, 1300);  // level 22
    auto arena = cellOf(*view, 1200);       // level 10
    ASSERT_TRUE(expedition && arena);
    EXPECT_TRUE(expedition->isLevelLimited());
    EXPECT_TRUE(expedition->part("imgDrak")->isVisible());
    EXPECT_TRUE(expedition->part("lblLvLimit")->isVisible());
    EXPECT_FALSE(arena->isLevelLimited());
    EXPECT_FALSE(arena->part("imgDrak")->isVisible());
    views.clear();
    expedition->onClick();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(shows(g_clientDB->getTextByID(123049).replace(g_clientDB->getTextByID(123049).find("%d"), 2, "22")));
}

TEST_F(RiskViewTest, TheLeagueCellRefusesUntilTheServerOpensTheLeague) {
    g_selfModel->setLevel(60);
    openCity();
    auto view = openHub();
    auto league = cellOf(*view, 3700);
    ASSERT_TRUE(league);
    views.clear();
    league->onClick();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(shows(text(123048)));
    harness().advance(5);  // the message has gone
    ASSERT_FALSE(shows(text(123048)));
    g_leagueManager->setValue("scorematchisopen", 1);
    league->onClick();
    EXPECT_FALSE(shows(text(123048)));
}

TEST_F(RiskViewTest, RedPointsAreDecidedWhenTheHubIsBuilt) {
    g_selfModel->setLevel(60);
    g_riskManager->setRiskValues({{"mijingBaoZang", 1}, {"expeditionReset", 1}});
    openCity();
    auto view = openHub();
    ASSERT_TRUE(view);
    EXPECT_TRUE(cellOf(*view, 5300)->hasRedPoint());
    EXPECT_TRUE(cellOf(*view, 1300)->hasRedPoint());
    EXPECT_FALSE(cellOf(*view, 1200)->hasRedPoint());
    g_riskManager->setRiskValues(Json::object());
    harness().advance(11);  // the hub's timer runs; the cells keep their points
    EXPECT_TRUE(cellOf(*view, 5300)->hasRedPoint());
}

TEST_F(RiskViewTest, ADragOpensNothingButATapOpensTheSystem) {
    g_selfModel->setLevel(60);
    openCity();
    auto view = openHub();
    auto daily = cellOf(*view, 603);  // the level hub's daily copies tab
    ASSERT_TRUE(daily);
    views.clear();
    harness().tap(*daily->part("imgPic"));
    ASSERT_EQ(views.size(), 1u) << "a tap opens the system";
    EXPECT_EQ(views[0].value("view", ""), "LevelMainView");
    EXPECT_EQ(views[0]["data"].value("selViewIndex", 0), 3);
    harness().advance(1);  // past the touch guard
    views.clear();
    harness().drag(*daily->part("imgPic"), platform::Vec2(0, 60));
    harness().advance(1);
    EXPECT_TRUE(views.empty()) << "the press was a scroll";
}

TEST_F(RiskViewTest, LeavingRecordsTheHubAndForgetsTheArenaLists) {
    openCity();
    ASSERT_TRUE(openHub());
    g_arenaManager->setArenaData({{"rank", 9}, {"topN", {{"7", {{"rank", 3}}}}}});
    g_arenaManager->setTopRankList(Json::array({1}));
    _city->onChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
    harness().advance(0.5);
    EXPECT_FALSE(hub());
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
    EXPECT_FALSE(g_arenaManager->hasTopRankList());
    const Json last = g_sceneManager->getLastLayerInfo();
    EXPECT_EQ(last.value("folder", ""), "risk");
    EXPECT_EQ(last.value("view", ""), "RiskView");
}

// At level 18 the expedition (22) and the dungeons (20) stand locked between open cells.
TEST_F(RiskViewTest, TheHubOverTheCity) {
    g_selfModel->setLevel(18);
    openCity();
    ASSERT_TRUE(openHub());
    EXPECT_TRUE(looksLike("risk_hub"));
}

// The tip strip nothing fills yet: each tip once, its system opened with the data it needs,
// a closed system refused.
TEST_F(RiskViewTest, TheTipStripShowsEachTipOnceAndOpensItsSystem) {
    g_selfModel->setLevel(40);
    openCity();
    auto view = openHub();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->topNode()) << "not shown until something fills it";
    const auto rows = RiskManager::tipIcons();
    view->addTopNode({rows[17], rows[16]});
    view->addTopNode({rows[17]});
    ASSERT_TRUE(view->topNode());
    EXPECT_EQ(view->topNode()->getItemsCount(), 2u);
    EXPECT_TRUE(g_leagueManager->getCardsNeedRefresh());

    auto treasure = std::dynamic_pointer_cast<l_PrizeIcon>(view->topNode()->getListView()->getItem(0));
    ASSERT_TRUE(treasure);
    EXPECT_FALSE(treasure->part("imgTag")->isVisible()) << "tip 18 has no tag";
    views.clear();
    treasure->onClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "MiJingMainView");
    EXPECT_EQ(views[0]["data"].value("index", 0), 2);

    g_selfModel->setLevel(30);  // the realm closes
    views.clear();
    treasure->onClick();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(shows(text(l_PrizeIcon::kTextClosed)));
}

}  // namespace
