// Fragment robbing against the sample world, the client's rules driving the requests as
// the robbing screens do: a one-key run from an empty fragment list until the relic is
// complete or the energy is short, the energy item refused without items, and the relic
// data fetched again from what the world stored.
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"

namespace {

// The sample role: level 5, 10 energy, no energy items, no fragments.
class RobHolyRepliesTest : public ServerLinkFixture {
protected:
    RobHolyRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_holyManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        platform::Random::current().seed(58);
    }
    ~RobHolyRepliesTest() override { ModelBinding::uninstall(); }

    void request(const std::string& key, Heard& heard, const Json& params = Json::object()) {
        SvrManager::SendOptions options;
        options.onFailure = [&heard] { ++heard.failures; };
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
    static int64_t mp() { return platform::JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0); }
};

TEST_F(RobHolyRepliesTest, OneKeyBatchesRunUntilTheRelicIsCompleteAndStopWhenTheEnergyIsShort) {
    const Json relic = *g_holyManager->getHolyItem(60001);
    ASSERT_EQ(g_holyManager->getMissingFragments(relic), (std::vector<int64_t>{70011, 70012}));
    int batches = 0;
    for (bool more = true; more && batches < 10; ++batches) {
        const int64_t before = mp();
        const Json params = g_holyManager->getOneKeyRobParams(relic, false);
        EXPECT_GE(params["opponentID"].get<int64_t>(), 1);
        EXPECT_LE(params["opponentID"].get<int64_t>(), 1001);
        Heard rob;
        request("RobHoly", rob, params);
        ASSERT_EQ(rob.replies, 1) << rob.code;
        more = g_holyManager->shouldSendNextOneKeyBatch(relic, rob.result, before, mp());
    }
    EXPECT_EQ(batches, 1) << "five robberies bring both fragments";
    EXPECT_TRUE(g_holyManager->isHolyComposable(relic));
    EXPECT_EQ(mp(), 0) << "five robberies at two energy each";

    // The next relic needs its own fragments, but the energy is gone: the screen asks for
    // an energy item first, which the world refuses without one in the bag.
    const Json other = *g_holyManager->getHolyItem(60002);
    EXPECT_LT(mp(), HolyManager::getRobMpCost());
    Heard item;
    request("UseMP", item, {{"itemID", 42505}, {"itemCount", 1}});
    EXPECT_EQ(item.replies, 0);
    EXPECT_EQ(item.failures, 1);
    Heard refused;
    request("RobHoly", refused, g_holyManager->getOneKeyRobParams(other, false));
    EXPECT_EQ(refused.replies, 0) << "no energy, no robbery";
    EXPECT_EQ(g_holyManager->getMissingFragments(other), (std::vector<int64_t>{70021, 70022}));
}

TEST_F(RobHolyRepliesTest, TheRelicDataComesBackAsTheWorldStoredIt) {
    Heard rob;
    request("RobHoly", rob, {{"mopup", 1}, {"num", 2}, {"win", 1}, {"opponentID", 3}, {"fragmentID", {70011, 70012}}});
    ASSERT_EQ(rob.replies, 1) << rob.code;
    Heard summon;
    request("HolySummon", summon, {{"protoID", 60001}});
    ASSERT_EQ(summon.replies, 1) << summon.code;
    const int64_t made = summon.result["holyID"].get<int64_t>();
    const int64_t relics = g_holyManager->getHolyNum();
    ASSERT_EQ(relics, 4) << "the three of the login and the new one";

    // The client's lists are lost; a fresh fetch restores them from the stored role.
    g_holyManager->setHolyDB(Json::object());
    g_holyManager->updHolyFragment(70021, 1);
    Heard fetch;
    request("GetHolyDB", fetch);
    ASSERT_EQ(fetch.replies, 1) << fetch.code;
    EXPECT_EQ(g_holyManager->getHolyNum(), relics);
    ASSERT_NE(g_holyManager->getHoly(made), nullptr);
    EXPECT_EQ(g_holyManager->getHoly(made)->getConfigID(), 60001);
    EXPECT_TRUE(g_holyManager->getHolyFragmentList().empty()) << "the stored fragments were spent on the relic";
    EXPECT_FALSE(g_holyManager->needRefreshGetHolyDB()) << "the fetch is stamped on the device clock";
    world.clock().advance(HolyManager::kRefreshSeconds + 1);
    EXPECT_TRUE(g_holyManager->needRefreshGetHolyDB());
}

}  // namespace
