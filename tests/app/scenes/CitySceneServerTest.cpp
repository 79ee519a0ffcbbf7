// The city against the local world: the heartbeat while it runs, unmasked, let go when
// it is left; the guild battles' returns, which wait for the server's reply.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include "app/network/ServerLinkFixture.h"
#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "config/GlobalConstants.h"
#include "managers/HandUpManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"

namespace {

// The fixture plays the city against the server in the same process. A test enters a scene, pumps
// the world's time forward and then reads what the server logged, so timing is checked by how many
// requests of an act have come in. The managers live as long as the fixture, and their state
// carries over from one scene change to the next within a test.
class CitySceneServerTest : public ServerLinkFixture {
protected:
    CitySceneServerTest() { singletons.create({&g_viewInfo, &g_battleManager, &g_handUpManager}); }

    // The bool adds 0 or 1 for a logged request, so the result is a running total and not the
    // number since the last look. That is why the second login below is expected to bring it to 2.
    size_t offlineRequests() {
        size_t count = 0;
        for (const auto& request : world.server().requests()) count += request.act == "offlineAward";
        return count;
    }

    // The heartbeat is known by its act, awardCenter. This total also keeps growing, so later
    // beats are awaited as 2, 3 and 4.
    size_t beats() {
        size_t count = 0;
        for (const auto& request : world.server().requests()) count += request.act == "awardCenter";
        return count;
    }
};

TEST_F(CitySceneServerTest, BeatsAtOnceAndEveryTwentySecondsUntilTheCityIsLeft) {
    g_sceneManager->registerScene(CityScene::NAME, [] { return CityScene::create(platform::Json::object()); });
    // Done before the city is entered, so that the counts below begin with the entry.
    world.server().clearActs();
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 1; }));
    // 19 seconds stop just short of the period, so a beat that comes too early shows as a second
    // one.
    world.pumpFor(19.0);
    EXPECT_EQ(beats(), 1u);
    // With 19 seconds gone, a limit of 2 ends the wait at 21: the beat due at 20 fits, a late one
    // does not.
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 2; }, 2.0));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 3; }, 21.0));
    ASSERT_TRUE(world.pumpUntil([&] { return beats() == 4; }, 21.0));
    EXPECT_EQ(masksOnScreen(), 0u);

    ASSERT_TRUE(g_sceneManager->changeScene(SceneManager::LOGIN_SCENE));
    // At one beat in twenty seconds, 45 seconds would hold two more. A total still at 4 shows that
    // the timer ended with the scene.
    world.pumpFor(45.0);
    EXPECT_EQ(beats(), 4u);
}

// The offline reward is asked for once a login, whatever the city entries; the request
// mask shows only over the idle battle, where its dialog will open.
TEST_F(CitySceneServerTest, TheOfflineRewardIsAskedOnceALoginMaskedOnlyOverTheIdleBattle) {
    g_sceneManager->registerScene(CityScene::NAME, [] { return CityScene::create(platform::Json::object()); });
    world.server().clearActs();
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    world.pump();
    EXPECT_EQ(masksOnScreen(), 0u);  // the main view: no mask
    ASSERT_TRUE(world.pumpUntil([&] { return offlineRequests() == 1; }));
    // The extra second leaves room for the reply before the flag is read.
    world.pumpFor(1.0);
    EXPECT_TRUE(g_handUpManager->isGotOfflineReward());
    ASSERT_TRUE(g_sceneManager->changeScene(SceneManager::LOGIN_SCENE));
    world.pump();
    g_handUpManager->setGotOfflineReward(true);  // still the same login
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    world.pumpFor(1.0);
    // The second entry pumped a full second and the total is still 1: the flag alone kept the city
    // from asking.
    EXPECT_EQ(offlineRequests(), 1u);

    // A new login asks again, from the idle battle, behind the mask.
    g_handUpManager->setGotOfflineReward(false);
    ASSERT_TRUE(g_sceneManager->changeScene(SceneManager::LOGIN_SCENE));
    world.pump();
    // Cleared again after the login scene has run, so the flag is false at the moment the city is
    // entered.
    g_handUpManager->setGotOfflineReward(false);
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    world.pump();
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(city);
    // The city opens on the idle battle because the scene before it was the login scene.
    EXPECT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
    // Looked at after one pump, before the reply is waited for; once the reply is in, the count
    // must be back to 0.
    EXPECT_EQ(masksOnScreen(), 1u);
    ASSERT_TRUE(world.pumpUntil([&] { return offlineRequests() == 2; }));
    world.pumpFor(1.0);
    EXPECT_EQ(masksOnScreen(), 0u);
}

// An offline reward with gold waits for the battle tab and for its dialog: it opens once,
// and a reply that came while no dialog was registered still opens later.
TEST_F(CitySceneServerTest, TheOfflineRewardDialogOpensOnceOnTheBattleTab) {
    CityScene::registerView("mall", "ShopView", {[] { return platform::Node::create(); }, nullptr});
    g_sceneManager->registerScene(CityScene::NAME, [] { return CityScene::create(platform::Json::object()); });
    // Set before the city is entered, because the entry itself sends the request.
    world.server().onAct("HandUp.offlineAward", [](const platform::Json&, const devserver::Request&) {
        return Reply::success({{"rewardGold", 700}, {"rewardExp", 30}, {"offlineTime", 3600}});
    });
    // One entry is added for an opening, so the size counts the openings and the entry holds the
    // reward passed as "a".
    std::vector<platform::Json> shown;
    auto registerDialog = [&] {
        TipManager::setOpener("OfflineRewardTip", [&](const TipManager::TipArgs& args) {
            shown.push_back(args.arg("a"));
            return platform::Node::create();
        });
    };
    // The opener refers to the local list and is stored outside the test. Locals go in reverse
    // order, so this one, declared after the list, takes the opener away first, even when a failed
    // ASSERT leaves the test early.
    struct Unregister {
        ~Unregister() { TipManager::setOpener("OfflineRewardTip", nullptr); }
    } unregister;

    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "dialog registered" : "dialog registered later");
        shown.clear();
        // The second round has to take away the opener that the first one left behind.
        if (registered) registerDialog();
        else TipManager::setOpener("OfflineRewardTip", nullptr);
        // With the flag false the next entry asks the server again, so both rounds start from a
        // fresh reply.
        g_handUpManager->setGotOfflineReward(false);
        g_sceneManager->registerScene("LoginScene", [] { return platform::Scene::create("LoginScene"); });
        ASSERT_TRUE(g_sceneManager->changeScene("LoginScene"));
        world.pump();
        ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
        world.pumpFor(2.0);
        auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
        ASSERT_TRUE(city);
        ASSERT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
        ASSERT_TRUE(g_handUpManager->isGotOfflineReward());
        // The reply is in but had nowhere to go. The opener appears only now, and the view
        // switches below must still bring the dialog up.
        if (!registered) {
            EXPECT_TRUE(shown.empty());
            registerDialog();
        }
        // Two trips to the shop and back give two returns to the battle tab. Whichever visit opens
        // the dialog, the list must hold one entry at the end.
        city->onChangeView({{"folder", "mall"}, {"view", "ShopView"}});
        world.pumpFor(1.0);
        city->onChangeView({{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
        world.pumpFor(1.0);
        city->onChangeView({{"folder", "mall"}, {"view", "ShopView"}});
        world.pumpFor(1.0);
        city->onChangeView({{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].value("rewardGold", 0), 700);
        // The kept reward is gone once the dialog has had it, so a later visit finds nothing to
        // show.
        EXPECT_TRUE(g_handUpManager->getOfflineReward().is_null());
    }
}

// The guild copy and the guild war return to their view once the server has answered;
// a refused request opens the main view rather than leaving the city bare (no view,
// header or footer).
TEST_F(CitySceneServerTest, GuildBattlesReturnOnTheReplyAndToTheMainViewWhenRefused) {
    // The key only labels the trace. The act is what the server answers, cbk names the handler the
    // reply passes through, and expected is the data the shop view must receive.
    struct Case {
        int type;
        const char* key;
        const char* act;
        const char* cbk;
        platform::Json expected;
    };
    // The guild copy gets back the index 3 from the scene data; the guild war gets isEnemy
    // instead, without the index.
    const std::vector<Case> cases = {
        {G_BATTLE_TYPE_TAB::BattleGuild, "GuideCopyGetMapInfo", "Level.guideCopyGetMapInfo", "s_GetMapInfoCbk",
         {{"index", 3}}},
        {G_BATTLE_TYPE_TAB::BattleGuildFight, "AllianceFight", "Alliance.allianceFight", "s_allianceFightCbk",
         {{"isEnemy", true}}},
    };
    std::vector<platform::Json> given;
    // The home screen's class lives with the views; a stand-in is where the city falls back.
    CityScene::registerView("main", "MainView", {[] { return platform::Node::create(); }, nullptr});
    CityScene::registerView("mall", "ShopView",
                            {[] { return platform::Node::create(); },
                             [&](platform::Node&, const platform::Json& data) { given.push_back(data); }});
    for (const Case& c : cases)
        for (bool answered : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + (answered ? " answered" : " refused"));
            given.clear();
            platform::Json seen;
            // The handler passes the reply on to the request's callback, which is where the return
            // goes on. The order turns round: the handler takes code then data, the callback data
            // then code.
            g_svrManager->setHandler(c.cbk, [](const std::string& code, const platform::Json& data,
                                               const SvrManager::Callback& callback, const platform::Json&,
                                               const platform::Json&) {
                if (callback) callback(data, code);
            });
            world.server().onAct(c.act, [&, answered](const platform::Json& params, const devserver::Request&) {
                seen = params;
                return answered ? Reply::success(platform::Json::object()) : Reply::error("fail");
            });
            // Set before the city is entered, since the type decides which request the return
            // sends.
            g_battleManager->setBattleType(c.type);
            const platform::Json sceneData = {{"folder", "mall"}, {"view", "ShopView"}, {"index", 3}};
            g_sceneManager->registerScene("BattleScene", [] { return platform::Scene::create("BattleScene"); });
            g_sceneManager->registerScene(CityScene::NAME,
                                          [sceneData] { return CityScene::create(sceneData); });
            // A plain scene under the battle's name comes first, so that the city is entered as a
            // return from battle.
            ASSERT_TRUE(g_sceneManager->changeScene("BattleScene"));
            world.pump();
            ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
            world.pumpFor(2.0);
            auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
            ASSERT_TRUE(city);
            // Only the guild copy names its map: index 3 of the scene data goes out as mapID 3.
            if (c.type == G_BATTLE_TYPE_TAB::BattleGuild) EXPECT_EQ(seen.value("mapID", platform::Json()), 3);
            if (answered) {
                EXPECT_EQ(city->curContent(), "ShopView");
                ASSERT_EQ(given.size(), 1u);
                EXPECT_EQ(given[0], c.expected);
            } else {
                // The shop view was asked for in the scene data, so the empty list shows that it
                // was not filled before the fallback.
                EXPECT_EQ(city->curContent(), "MainView");
                EXPECT_TRUE(given.empty());
            }
        }
}

}  // namespace
