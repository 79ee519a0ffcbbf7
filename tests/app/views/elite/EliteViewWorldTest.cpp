// The elite chapter view against the sample world, whose elite record has won barrier 101:
// without a record it asks the server and builds from the reply; a found pirate is
// announced once and cleared; the fight saves the before-fight state (with the keys the
// city's way back reads), draws the box with the elite fields and starts the elite
// battle; its return button with no recorded view opens the hub's elite tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/ViewWorldFixture.h"
#include "app/battleflow/BattleManager.h"
#include "app/views/level/EliteView.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "support/Harness.h"

namespace {

using devserver::Reply;
using platform::Json;
using platform::JsonField;

// Opens the elite chapter view in the test world and checks what it leaves behind: its items, the
// texts in the tips layer, the state saved in the shared managers and the requests the server
// receives. The view fills itself from the elite record, so the tests wait for isBuilt() before
// they read it. A fight reaches the view as an event, and the box draw is asked for while the
// saved state and the battle type are set. The managers are globals that outlive a view, so a step
// has to clear what the step before it left there.
class EliteViewWorldTest : public ViewWorldFixture {
protected:
    EliteViewWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["hp"] = 100; }) {}

    static std::vector<std::string> tipTexts() {
        auto layer = g_sceneManager->getTipsLayer();
        return layer ? platform::test::Harness::labelTexts(*layer) : std::vector<std::string>{};
    }
    // The text has to equal a whole label. Without a tips layer the list is empty and the answer
    // is false, so a check that a text is absent also passes then.
    static bool tipShows(const std::string& text) {
        const auto all = tipTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(EliteViewWorldTest, WithoutARecordTheViewAsksTheServerAndBuildsFromTheReply) {
    // A model that has heard no elite record yet.
    g_eliteManager = std::make_unique<EliteManager>();
    // The fresh manager has to be empty here, otherwise the view could build from a record already
    // held and the wait below would prove nothing about the reply.
    ASSERT_TRUE(g_eliteManager->getEliteData().is_null());
    auto view = openView<EliteView>();
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    EXPECT_FALSE(g_eliteManager->getEliteData().is_null());
    EXPECT_EQ(view->chapterID(), 1) << "barrier 102 is the next one";
    // Some items carry no barrier, so only those that point to one are counted against chapter 1's
    // barrier list.
    const auto barriers = std::count_if(view->items().begin(), view->items().end(),
                                        [](const EliteView::Item& item) { return item.barrier != nullptr; });
    EXPECT_EQ(static_cast<size_t>(barriers), g_eliteManager->getBarrierList(1).size());
    ASSERT_TRUE(view->part("Panel_BigRewardBox"));
    EXPECT_FALSE(view->part("Panel_BigRewardBox")->isVisible());
}

TEST_F(EliteViewWorldTest, AFoundPirateIsAnnouncedOnceAndCleared) {
    g_levelManager->setPirateFound({{"id", 1}, {"level", 12}});
    auto view = openView<EliteView>();
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    const std::string name = JsonField::textOr(g_clientDB->getBaseVoById("piratedata", 1).value_or(Json()), "name", "");
    const std::string notice = texts::get(EliteView::kTextPirate, name, 12);
    EXPECT_TRUE(tipShows(notice));
    EXPECT_TRUE(g_levelManager->getPirateFound().is_null());
    // The first notice is taken off the layer by hand; left there, its label would be found again
    // below and look like a second announcement.
    if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    harness().advance(0.5);
    auto again = openView<EliteView>();
    // No waiting this time: the record is already held, so the view builds as it opens.
    EXPECT_TRUE(again->isBuilt());
    EXPECT_FALSE(tipShows(notice)) << "announced once";
}

TEST_F(EliteViewWorldTest, TheFightSavesTheStateDrawsTheEliteBoxAndStartsTheEliteBattle) {
    std::vector<Json> draws;
    world.server().onAct("Item.randDropReward", [&](const Json& params, const devserver::Request&) {
        draws.push_back(params);
        return Reply::success({{"boxNum", 1}});
    });
    auto view = openView<EliteView>();
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    struct Case {
        int64_t barrier;
        bool attackedBefore, lastLevel;
    };
    // Barrier 101 is already won and so counts as attacked before, while 102 is not. Neither is
    // the last level.
    for (const Case& c : {Case{101, true, false}, Case{102, false, false}}) {
        SCOPED_TRACE(c.barrier);
        draws.clear();
        auto record = g_eliteManager->getBarrierData(c.barrier);
        ASSERT_TRUE(record && record->getBase());
        g_gameContext->dispatchEvt(Json{{"name", ELITE_MSG::ELITE_FIGHT},
                                        {"param", {{"data", *record->getBase()}, {"isAuto", false}, {"curSceneIndex", 1}}}});
        ASSERT_TRUE(world.pumpUntil([&] { return !draws.empty(); }));
        // The draw's fields may sit at the top or under an inner "params" object, so both shapes
        // are accepted.
        const Json& p = draws[0].contains("params") ? draws[0]["params"] : draws[0];
        EXPECT_EQ(p.value("mapType", 0), 2);
        EXPECT_EQ(p.value("mapID", 0), 1);
        // A barrier id is the chapter times 100 plus the scene: 102 is chapter 1, scene 2.
        EXPECT_EQ(p.value("sceneID", 0), c.barrier % 100);
        const Json& saved = g_eliteManager->getLevelDataBeforeFight();
        EXPECT_EQ(saved.value("currentScene", 0), 1);
        EXPECT_EQ(saved.value("mapid", 0), 1);
        EXPECT_EQ(saved.value("levelid", 0), c.barrier % 100);
        // The default is the opposite of the expected value, so a missing key fails the check
        // instead of passing as false.
        EXPECT_EQ(saved.value("_isattack", !c.attackedBefore), c.attackedBefore);
        EXPECT_EQ(saved.value("isLastLevel", !c.lastLevel), c.lastLevel);
        EXPECT_EQ(g_eliteManager->isAttackedBefEnter(), c.attackedBefore);
        ASSERT_TRUE(world.pumpUntil([&] { return g_battleManager->getBattleType() == G_BATTLE_TYPE_TAB::BattleElite; }));
        // Back to 0, or the second case's wait for the elite battle would end at once on the first
        // case's value.
        g_battleManager->setBattleType(0);
        if (c.barrier == 101) {
            // The battle replaced nothing here: open the view again for the next case.
            view = openView<EliteView>();
            ASSERT_TRUE(view->isBuilt());
        }
    }
}

TEST_F(EliteViewWorldTest, TheReturnButtonWithNoRecordedViewOpensTheHubsEliteTab) {
    auto view = openView<EliteView>(Json{{"chapterID", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    // The return must find no recorded view, so the record is used up first, and the list is
    // emptied so that the one entry counted below comes from the button.
    g_sceneManager->getLastLayerInfo(true);
    views.clear();
    view->onReturn();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "LevelMainView");
    EXPECT_EQ(views[0]["data"].value("selViewIndex", ""), "elite");
}

}  // namespace
