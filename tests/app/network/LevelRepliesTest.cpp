// The campaign and elite replies of the server link against the sample world: its
// recorded login (campaign barriers 101-103 passed, elite 101), then each request
// answered by the world from the account's stored role (barrier fights), or by a reply the
// test scripts for the acts it answers from its folder (map records, resets, sweeps,
// boxes, rewards).
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "data/LevelData.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

// Checks how campaign and elite replies change the two level models, the player's gold and
// diamonds, and what the caller's callback receives. Construction creates the managers and
// installs the bindings before it logs in, because the login replies fill those models. Tests then
// send through the request helper, either letting the world answer or scripting a reply first.
// Barrier ids join map and scene, so map 1, scene 4 is 104, and map type 2 selects the elite
// model.
class LevelRepliesTest : public ServerLinkFixture {
protected:
    LevelRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_eliteManager, &g_guildManager, &g_awakeItemManager,
                           &g_mechaManager, &g_battlePetManager, &g_titleManager, &g_petCalculateManager});
        ModelBinding::install();
        // Registered before the login, so events raised by the login would be collected too; the
        // sweep test counts on there being none. The handler captures this fixture, which is why
        // the destructor clears the registrations before taking the bindings down.
        listening.push_back(g_gameContext->addEvt(MODIFY_MSG::BATTLENUM, [this](Json& event) { battleNums.push_back(event); }));
        Heard login, extras;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Sent only once the first login reply has arrived, and awaited as well, so no test starts
        // on half-filled models.
        send("RoleInfoEx", extras);
        EXPECT_TRUE(world.pumpUntil([&] { return extras.replies == 1; }));
    }
    ~LevelRepliesTest() override {
        listening.clear();
        ModelBinding::uninstall();
    }

    // Sends with both a callback and a failure handler and pumps until one of them has run. The
    // heard object is captured by reference and must outlive the request. A failed ASSERT here
    // leaves only this helper, not the test, so tests check the reply count again.
    void request(const std::string& key, Heard& heard, const Json& params = Json::object(),
                 const Json* extra = nullptr) {
        SvrManager::SendOptions options;
        options.onFailure = [&heard] { ++heard.failures; };
        options.extra = extra;
        g_svrManager->s_httpRequest(
            key,
            [&heard](const Json& result, const std::string& code) {
                ++heard.replies;
                heard.result = result;
                heard.code = code;
            },
            params, options);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
    }
    // Takes the act name, with a small first letter, not the request key. The reply stays in place
    // for later requests of that act until another script replaces it.
    void script(const std::string& act, const Json& data) { world.server().setCannedReply(act, Reply::success(data)); }

    // A barrier fight's result request as the battle flow sends it.
    static Json fight(int64_t mapID, int64_t sceneID, int64_t star, int64_t mapType = 1) {
        // The fight is always a won one; star and the barrier vary. Map type defaults to 1, the
        // campaign.
        return {{"mapID", mapID}, {"sceneID", sceneID}, {"star", star}, {"win", 1}, {"mapType", mapType},
                {"checkList", Json::object()}, {"checkFP", 1}};
    }
    static Json gold(int64_t amount) { return {{"dropType", 1}, {"objectID", 43001}, {"objectCount", amount}}; }

    std::vector<Json> battleNums;
    std::vector<platform::Registration> listening;
};

TEST_F(LevelRepliesTest, TheLoginFillsBothModels) {
    EXPECT_EQ(g_levelManager->getCurBarrierID(), 103);
    // The last scene is the next barrier to fight, not the last one passed: with 103 passed it is
    // 104, and for the elite map 101 leads to 102.
    EXPECT_EQ(g_levelManager->getLastSceneID(), 104);
    EXPECT_EQ(g_levelManager->getBarrierData(103)->getStar(), 3);
    EXPECT_EQ(g_levelManager->getStarAward(), 0);
    EXPECT_EQ(g_eliteManager->getLastSceneID(), 102);
    EXPECT_EQ(g_eliteManager->getBarrierData(101)->getStar(), 3);
    EXPECT_EQ(g_levelManager->getChapterList(false).size(), 2u);
}

TEST_F(LevelRepliesTest, TheMapRecordGoesToTheModelItsMapTypeNames) {
    // Copies taken by value, so later replies can't change what the models are compared with.
    const Json campaignBefore = g_levelManager->getLevelData();
    const Json eliteBefore = g_eliteManager->getEliteData();
    // The world answers from the role's stored records.
    Heard stored;
    request("GetMapData", stored, {{"mapType", 2}});
    ASSERT_EQ(stored.replies, 1) << stored.code;
    EXPECT_EQ(g_eliteManager->getEliteData(), eliteBefore);
    Heard wrongType;
    request("GetMapData", wrongType, {{"mapType", 5}});
    // The refusal comes through the failure handler; the helper's own check would fail if neither
    // handler ran.
    EXPECT_EQ(wrongType.replies, 0) << "refused";

    Json scripted = {{"mapDB", {{"map", {{"101", {3}}, {"102", {3}}, {"103", {3}}}}, {"box", Json::array()}}},
                     {"starAward", 1}};
    // Captures scripted by reference, so assigning a new value to it below changes the next answer
    // without registering again.
    world.server().onAct("Level.getMapData", [&](const Json&, const devserver::Request&) {
        return Reply::success(scripted);
    });
    Heard elite;
    request("GetMapData", elite, {{"mapType", 2}});
    ASSERT_EQ(elite.replies, 1) << elite.code;
    // Elite map 1 ends after its third barrier, so passing 103 leads to 201, while in the campaign
    // 103 leads to 104.
    EXPECT_EQ(g_eliteManager->getLastSceneID(), 201);
    EXPECT_EQ(g_levelManager->getLevelData(), campaignBefore) << "the campaign is left alone";
    // The elite reply carried a starAward of 1 as well, yet the campaign's value must not take it.
    EXPECT_EQ(g_levelManager->getStarAward(), 0);

    scripted = {{"mapDB", {{"map", {{"101", {1}}}}}}, {"starAward", 1}};
    Heard campaign;
    request("GetMapData", campaign);
    // The request names no map type and so means the campaign. The new record replaces the old one
    // instead of merging with it: only 101 is passed now, so the next barrier falls back from 104
    // to 102.
    EXPECT_EQ(g_levelManager->getLastSceneID(), 102);
    EXPECT_EQ(g_levelManager->getStarAward(), 1);
    EXPECT_EQ(g_eliteManager->getLastSceneID(), 201) << "the elite model is left alone";

    Heard own;
    // This key goes to another act than the scripted one, so the world answers it from the stored
    // role.
    request("GetEliteMapData", own);
    ASSERT_EQ(own.replies, 1) << own.code;
    EXPECT_EQ(g_eliteManager->getEliteData(), eliteBefore) << "the stored elite record again";
}

TEST_F(LevelRepliesTest, AWonFightStoresTheBarrierInTheHeldRecordAndMovesOn) {
    // The record of 104 exists before the barrier is fought. The test keeps hold of it to show
    // that the reply updates this same object, which views may be holding, rather than putting a
    // new one in its place.
    auto held = g_levelManager->getBarrierData(104);
    ASSERT_TRUE(held) << "the next barrier's record";
    // Planted so that the null found after the fight proves a clearing and not just an unset
    // value.
    g_levelManager->setPirateFound({{"id", 1}, {"level", 3}});
    Heard won;
    request("ChallengeBarrier", won, fight(1, 4, 2));
    ASSERT_EQ(won.replies, 1) << won.code;
    // The first entries of sceneData are the stars and the number of fights, here 2 and 1.
    EXPECT_EQ(won.result["sceneData"][0], 2) << "the battle manager's callback hears the whole reply";
    EXPECT_EQ(held->getStar(), 2);
    EXPECT_EQ(held->getTimes(), 1);
    EXPECT_EQ(g_levelManager->getBarrierData(104), held);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 105);
    EXPECT_TRUE(g_levelManager->getPirateFound().is_null()) << "an empty pirate list clears the last find";

    // The elite map's fight goes to the elite model.
    Heard elite;
    // Elite barrier 102 with 3 stars; the next elite barrier becomes 103 while the campaign stays
    // at 105.
    request("ChallengeBarrier", elite, fight(1, 2, 3, 2));
    ASSERT_EQ(elite.replies, 1) << elite.code;
    EXPECT_EQ(g_eliteManager->getLastSceneID(), 103);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 105);

    // The world stored it: the next login and the map requests read the same.
    Heard again;
    send("RoleInfoEx", again);
    ASSERT_TRUE(world.pumpUntil([&] { return again.replies == 1; }));
    EXPECT_EQ(g_levelManager->getBarrierData(104)->getStar(), 2);
    EXPECT_EQ(g_eliteManager->getBarrierData(102)->getStar(), 3);
    // Empties the campaign first, so the 105 below can come only from the map reply.
    g_levelManager->setLevelData({{"map", Json::object()}});
    Heard map;
    request("GetMapData", map);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 105);

    Heard refused;
    // Map 0 names no barrier. Either a reply or a failure is accepted here; what counts is that
    // the campaign does not move.
    request("ChallengeBarrier", refused, fight(0, 4, 2));
    EXPECT_EQ(refused.replies + refused.failures, 1);
    EXPECT_EQ(g_levelManager->getLastSceneID(), 105);
}

TEST_F(LevelRepliesTest, AFightResultAppliesItsDropsAndTheFoundPirate) {
    const int64_t goldBefore = g_selfModel->getGold();
    const Json result = {{"mapID", 1}, {"sceneID", 4}, {"sceneData", {3, 1, 0, 0, 0, 0, 0}},
                         {"allDrop", {{{"dropData", {gold(100), gold(20)}}}}}, {"firstReward", {gold(5)}},
                         {"pirateEvent", {{{"id", 7}, {"level", 12}}, {{"id", 8}, {"level", 1}}}}};
    script("challengeBarrier", result);
    Heard won;
    request("ChallengeBarrier", won, fight(1, 4, 3));
    ASSERT_EQ(won.replies, 1) << won.code;
    // Drops of the fight and the first reward are both applied: 100 + 20 + 5 = 125.
    EXPECT_EQ(g_selfModel->getGold(), goldBefore + 125);
    // Two pirates came with the reply and the first in the list is kept.
    EXPECT_EQ(g_levelManager->getPirateFound(), Json::parse(R"({"id": 7, "level": 12})"));

    // Without drops the reply still stores the barrier and reaches the callback.
    for (const Json& allDrop : {Json(nullptr), Json::array()}) {
        Json bare = {{"mapID", 1}, {"sceneID", 5}, {"sceneData", {1, 1, 0}}};
        if (!allDrop.is_null()) bare["allDrop"] = allDrop;
        script("challengeBarrier", bare);
        Heard plain;
        request("ChallengeBarrier", plain, fight(1, 5, 1));
        ASSERT_EQ(plain.replies, 1) << plain.code;
        EXPECT_EQ(g_selfModel->getGold(), goldBefore + 125);
        EXPECT_EQ(g_levelManager->getBarrierData(105)->getStar(), 1);
        // These replies have no pirateEvent at all, and that clears the pirate found by the first
        // fight just as an empty list does.
        EXPECT_TRUE(g_levelManager->getPirateFound().is_null());
    }
}

TEST_F(LevelRepliesTest, SweepsCountEveryFightButReportOnce) {
    auto record = g_levelManager->getBarrierData(102);
    const int64_t before = record->getTimes();
    Json sweeps = Json::array();
    // Five sweeps of 10 gold each, one entry per sweep.
    for (int i = 0; i < 5; ++i) sweeps.push_back({{"dropData", {gold(10)}}});
    const int64_t goldBefore = g_selfModel->getGold();
    script("mopupBarrier", {{"mapID", 1}, {"sceneID", 2}, {"allDrop", sweeps},
                            {"levelEvent", {{{"level", 6}, {"hp", 10}, {"mp", 2}}}}, {"pirateEvent", Json::array()}});
    Heard swept;
    request("MopupBarrier", swept, {{"mapID", 1}, {"sceneID", 2}, {"times", 5}});
    ASSERT_EQ(swept.replies, 1) << swept.code;
    // The fight count grows by all five sweeps, whereas the event below is raised once with an
    // addcount of 1.
    EXPECT_EQ(record->getTimes(), before + 5);
    // Must be an ASSERT, since the next lines index the first event.
    ASSERT_EQ(battleNums.size(), 1u);
    EXPECT_EQ(battleNums[0]["addcount"], 1);
    EXPECT_EQ(battleNums[0]["battleID"], 102);
    // Unlike a single fight, the callback gets only the allDrop list and not the whole reply.
    EXPECT_EQ(swept.result, sweeps) << "the sweep tip gets every sweep";
    EXPECT_EQ(g_selfModel->getGold(), goldBefore) << "the sweep tip applies the drops as it shows them";
    EXPECT_EQ(g_levelManager->getLevelUp()[0]["level"], 6);
}

TEST_F(LevelRepliesTest, AResetTakesTheDiamondsEvenWithoutACount) {
    auto record = g_levelManager->getBarrierData(103);
    const int64_t diamonds = g_selfModel->getDiamond();
    struct Case {
        const char* what;
        Json reply;
        // The diamonds are a running total over the cases, because all of them spend from the same
        // player: 20, then 20 + 30 = 50, then 50 + 5 = 55.
        int64_t times, resets, diamondsTaken;
    };
    const std::vector<Case> cases = {
        {"a reset", {{"mapID", 1}, {"sceneID", 3}, {"sceneData", {3, 0, 1}}, {"diamondExpend", 20}}, 0, 1, 20},
        {"a short array", {{"mapID", 1}, {"sceneID", 3}, {"sceneData", {3}}, {"diamondExpend", 30}}, 0, 1, 50},
        {"a barrier without a record", {{"mapID", 9}, {"sceneID", 9}, {"sceneData", {0, 0, 1}}, {"diamondExpend", 5}},
         0, 1, 55},
    };
    // The order matters. The first case sets the fights to 0 and the resets to 1; the short array
    // then has neither value and must leave both as they were. The last reply names map 9, scene
    // 9, which has no record, so only the diamonds change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script("resetBarrier", c.reply);
        Heard reset;
        request("ResetBarrier", reset, {{"mapID", 1}, {"sceneID", 3}});
        ASSERT_EQ(reset.replies, 1) << reset.code;
        EXPECT_EQ(record->getTimes(), c.times);
        EXPECT_EQ(record->getResetTimes(), c.resets);
        EXPECT_EQ(g_selfModel->getDiamond(), diamonds - c.diamondsTaken);
    }
}

TEST_F(LevelRepliesTest, BoxesAndRewardsCallBackWithWhatTheyGave) {
    const int64_t goldBefore = g_selfModel->getGold();
    script("takeMapBox", {{"mapID", 1}, {"quality", 2}, {"dropData", {gold(30), gold(40)}}});
    Heard box;
    request("TakeMapBox", box, {{"mapID", 1}, {"quality", 2}});
    ASSERT_EQ(box.replies, 1) << box.code;
    // Drops reach the callback reshaped to id and count, and two drops of the same object stay
    // separate entries.
    EXPECT_EQ(box.result, Json::parse(R"([{"id": 43001, "count": 30}, {"id": 43001, "count": 40}])"));
    EXPECT_TRUE(g_levelManager->isGetBoxReward(1, 2));
    EXPECT_FALSE(g_eliteManager->isGetBoxReward(1, 2));
    Heard eliteBox;
    // Answered by the same scripted reply; only the request's map type sends the box to the elite
    // model.
    request("TakeMapBox", eliteBox, {{"mapID", 1}, {"quality", 2}, {"mapType", 2}});
    EXPECT_TRUE(g_eliteManager->isGetBoxReward(1, 2));
    // Both boxes paid out: 30 + 40 = 70, twice.
    EXPECT_EQ(g_selfModel->getGold(), goldBefore + 140);

    script("takeSceneBox", {{"mapID", 1}, {"sceneID", 3}, {"dropData", {gold(9)}}});
    Heard scene;
    request("TakeSceneBox", scene, {{"mapID", 1}, {"sceneID", 3}});
    ASSERT_EQ(scene.replies, 1) << scene.code;
    // A scene box calls back with a pair, the barrier id and the list of drops.
    EXPECT_EQ(scene.result, Json::parse(R"([103, [{"id": 43001, "count": 9}]])"));
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 2) << "the reply leaves the model to the box view";
    // Marks the box as taken, moving its status from 2 to 1. The first call shows no text; the
    // second finds the box already taken and shows text 117081.
    g_levelManager->updateBarrierBoxReward(103);
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 1);
    EXPECT_FALSE(showsText(text(117081)));
    g_levelManager->updateBarrierBoxReward(103);
    EXPECT_TRUE(showsText(text(117081)));

    script("takeMapReward", {{"mapID", 1}, {"dropData", {gold(7)}}, {"roleDB", g_selfModel->getRoleVo()}});
    Heard reward;
    request("TakeMapReward", reward, {{"mapID", 1}});
    ASSERT_EQ(reward.replies, 1) << reward.code;
    // The reward list holds the ids of the maps whose reward was taken.
    EXPECT_EQ(g_levelManager->getLevelData()["reward"], Json::parse("[1]"));

    // This reply names its drops dropDataArr, not dropData as the others do, and the request key
    // itself begins with a small letter.
    script("takeStarBox", {{"starAward", 1}, {"dropDataArr", {gold(1)}}});
    Heard star;
    request("takeStarBox", star);
    ASSERT_EQ(star.replies, 1) << star.code;
    EXPECT_EQ(g_levelManager->getStarAward(), 1);
}

}  // namespace
