// The city's battle tab: the idle battle with its interface, the countdown to the next
// campaign barrier's fight (when it runs, when it holds its time, when it starts over),
// and the battle scene of any other battle with its interface, drawn.
#include "app/views/battle/BattleView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scene/BattleUI.h"
#include "app/scenes/BattleScene.h"
#include "app/scenes/CityScene.h"
#include "app/utility/Local.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Label.h"
#include "serviceModel/EventNames.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Runs the city scene with its battle tab open, advances the harness clock and reads the countdown
// two ways: as a label's text in the battle interface and as the seconds left in the view. SetUp
// swaps the starter of the next barrier's fight for one that only adds to `_started`, so a
// countdown that runs out can be counted without a real fight. Tests switch the countdown with
// `setAutoBarrier` and check what holds, restarts or ends it. The starter captures the fixture, so
// TearDown has to put the real one back before the fixture is gone.
class BattleViewCountdown : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        // The role keys go to a store of this test alone.
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        _singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_localShare});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40}};
        // With a fixed seed the random draws repeat from run to run, which the picture comparisons
        // need.
        platform::Random::current().setSource({});
        platform::Random::current().seed(31);
        // An empty node stands for the mall, so a test can leave the battle tab without building a
        // shop.
        CityScene::registerView("mall", "ShopView", {[] { return platform::Node::create(); }, nullptr});
        HandUpManager::setBarrierFightStarter([this](const Json&) { ++_started; });
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        harness().advance(0.05);
        openBattleTab();
    }
    void TearDown() override {
        BattleManager::addToRegistry();  // the real start of the next barrier's fight again
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    void openBattleTab() { _city->onChangeView(Json{{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}}); }
    // Looked up by name at each call rather than kept, so it gives the view the city holds now, or
    // null if there is none.
    std::shared_ptr<BattleView> view() const {
        return std::dynamic_pointer_cast<BattleView>(_city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW));
    }
    std::shared_ptr<BattleUI> ui() const {
        return view() ? std::dynamic_pointer_cast<BattleUI>(view()->getCurLayer()->getHost()) : nullptr;
    }
    std::string countdown() const {
        auto label = std::dynamic_pointer_cast<platform::Label>(ui()->widget("Bt_FightCoolLabel"));
        return label ? label->getString() : "<none>";
    }
    // The second number of the pair is the one that runs down: 10 at the start, about 7 after
    // three seconds.
    double remaining() const { return view()->getAutoNextBarrierTime().second; }

    platform::test::TempDir _temp;
    std::shared_ptr<CityScene> _city;
    int _started = 0;
};

TEST_F(BattleViewCountdown, TheTabHoldsTheIdleBattleWithItsInterface) {
    auto tab = view();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->isTicking());
    ASSERT_TRUE(ui());
    EXPECT_EQ(g_battleManager->getBattleLayer(), tab->getCurLayer());
    // SetUp runs no frame after opening the tab, and auto is not switched on here, so the full
    // time is left.
    EXPECT_EQ(tab->getAutoNextBarrierTime(), std::make_pair(10.0, 10.0));
    EXPECT_TRUE(ui()->widget("Bt_Fight")->isVisible());
    EXPECT_FALSE(ui()->widget("Panel_18")->isVisible());
}

TEST_F(BattleViewCountdown, CountsDownFromTheCooltimeAndStartsTheNextBarrier) {
    g_battleManager->setAutoBarrier(true, false);
    std::vector<std::string> shown;
    // 660 frames are eleven seconds at sixty a second, one more than the countdown needs, so the
    // loop ends even if the starter is not called.
    for (int i = 0; i < 60 * 11 && _started == 0; ++i) {
        harness().step();
        // Records a text only when it changes: "9" stays up for many frames but enters the list
        // once.
        if (shown.empty() || shown.back() != countdown()) shown.push_back(countdown());
    }
    ASSERT_FALSE(shown.empty());
    if (shown.front().empty()) shown.erase(shown.begin());  // before the first tick
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(_started, 1);
    // The loop stops on the frame that called the starter, so an exact 10 means the time is reset
    // in that same frame.
    EXPECT_DOUBLE_EQ(remaining(), 10) << "it starts over from the full time";
    EXPECT_FALSE(ui()->widget("Bt_Img")->isVisible());
}

TEST_F(BattleViewCountdown, HoldsItsTimeWhileADialogPausesAnotherViewShowsOrAutoIsOff) {
    g_battleManager->setAutoBarrier(true, false);
    harness().advance(3);
    const double before = remaining();
    // Running time is compared with a tolerance, here 6.89 to 7.11, while held time is compared
    // exactly because it must not move at all.
    EXPECT_NEAR(before, 7, 0.11);

    {
        // A hold lasts as long as the returned object. Two overlap here, and dropping the first
        // must not set the countdown going again.
        auto firstDialog = g_battleManager->holdIdleFight();
        auto secondDialog = g_battleManager->holdIdleFight();
        harness().advance(2);
        EXPECT_DOUBLE_EQ(remaining(), before);
        firstDialog.reset();
        harness().advance(2);
        EXPECT_DOUBLE_EQ(remaining(), before) << "the second dialog still holds it";
    }
    // The second hold ended with the block above, so the countdown goes on from where it stood,
    // from about 7 to about 6.
    harness().advance(1);
    EXPECT_NEAR(remaining(), before - 1, 0.11);

    const double away = remaining();
    _city->onChangeView(Json{{"folder", "mall"}, {"view", "ShopView"}});
    harness().advance(2);
    EXPECT_DOUBLE_EQ(remaining(), away) << "the idle view is not the one showing";
    openBattleTab();
    harness().advance(1);
    EXPECT_NEAR(remaining(), away - 1, 0.11);

    g_battleManager->setAutoBarrier(false, false);
    // No frame runs between the switch and this check, so the reset comes from the call itself and
    // not from a later tick.
    EXPECT_DOUBLE_EQ(remaining(), 10) << "a switch starts it over";
    harness().advance(3);
    EXPECT_DOUBLE_EQ(remaining(), 10) << "off, it does not run";
    EXPECT_EQ(_started, 0);
}

TEST_F(BattleViewCountdown, ASecondRequestForTheViewStartsNoSecondIdleBattle) {
    auto tab = view();
    auto layer = g_battleManager->getBattleLayer();
    g_battleManager->setAutoBarrier(true, false);
    // Time has to pass before the second request; otherwise a restarted countdown would also read
    // 10 and look the same.
    harness().advance(2);
    const double left = remaining();
    openBattleTab();
    EXPECT_EQ(view(), tab);
    EXPECT_EQ(g_battleManager->getBattleLayer(), layer);
    EXPECT_EQ(_city->getBattleLayer()->getChildrenCount(), 1u);
    EXPECT_DOUBLE_EQ(remaining(), left);
}

TEST_F(BattleViewCountdown, LeavingTheStageStopsTheTick) {
    auto tab = view();
    // `_city` still holds the old scene, so the tick has to stop because the view left the stage,
    // not because it was destroyed.
    harness().runScene(platform::Scene::create("OtherScene"));
    harness().step();
    EXPECT_FALSE(tab->isTicking());
    EXPECT_FALSE(BattleUI::currentSkipMask());
}

TEST_F(BattleViewCountdown, TheIdleViewDrawn) {
    g_battleManager->setAutoBarrier(true, false);
    // Slightly over three seconds, to be clear of the moment the label changes from 8 to 7. The
    // text is checked first, so a wrong number shows up as text before the pictures are compared.
    harness().advance(3.05);
    EXPECT_EQ(countdown(), "7");
    EXPECT_TRUE(looksLike("battle_view_idle"));
}

TEST_F(BattleViewCountdown, TheBattleSceneWithItsInterfaceMidBattle) {
    // The idle battle's fighters, fought as a dungeon battle in the battle scene.
    g_battleManager->setBattleType(G_BATTLE_TYPE_TAB::BattleDungeon);
    // The battle type must be set before this call, because the scene already has its layer when
    // `create` returns, before it runs.
    auto scene = BattleScene::create(Json{{"from", "CityScene"}, {"to", "BattleScene"}});
    ASSERT_TRUE(scene->getCurLayer());
    EXPECT_EQ(scene->getSceneData().value("from", ""), "CityScene");
    harness().runScene(scene);
    harness().advance(4);
    auto ui = std::dynamic_pointer_cast<BattleUI>(scene->getCurLayer()->getHost());
    ASSERT_TRUE(ui);
    // The box picture is expected after this event, so it is sent before the picture is taken.
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ADDBOX_COUNT}});
    EXPECT_TRUE(ui->widget("Img_Box")->isVisible());
    // The same button is visible in the idle battle; a dungeon battle must hide it.
    EXPECT_FALSE(ui->widget("Bt_Fight")->isVisible());
    EXPECT_TRUE(looksLike("battle_scene_dungeon"));
}

}  // namespace
