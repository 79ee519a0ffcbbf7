#include "serviceModel/EventNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/ItemManager.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

// The game's senders dispatch on the event bus under the names of the tables, and the
// views listen under the same names: each row runs a real sender and listens where a view
// would, so a name that a sender and its listeners spell differently loses the event.
class EventNamesTest : public ::testing::Test {
protected:
    platform::test::SingletonScope singletons{&g_sdkManager, &g_gameContext, &g_clientDB, &g_selfModel,
                                              &g_systemModelManager, &g_itemManager};
};

TEST_F(EventNamesTest, SendersReachTheListenersOfTheirName) {
    struct Case {
        const char* listenedName;
        std::function<void()> send;
        const char* field;  // a field the listener reads
        Json value;
    };
    const std::vector<Case> cases = {
        {MODIFY_MSG::MODIFY_MSG_, [] { g_selfModel->addDiamond(5); }, "isAnim", false},
        {MODIFY_MSG::MODIFY_MSG_, [] { g_selfModel->addGold(5, "test", true); }, "isAnim", true},
        {CITY_MSG::RED_POINT, [] { g_systemModelManager->dispathRedPoint("team"); }, "sysID", 500},
        {CITY_MSG::RED_POINT, [] { g_itemManager->addItemByID(ITEM_CONSTELLATE_STAR, 1); }, "sysID", 1000},
        {CITY_MSG::RED_POINT, [] { g_itemManager->addItemByID(ITEM_JUNIOR_CALL, 1); }, "sysID", 700},
    };
    for (const auto& c : cases) {
        std::vector<Json> heard;
        auto listening = g_gameContext->addEvt(c.listenedName, [&](Json& event) { heard.push_back(event); });
        c.send();
        ASSERT_EQ(heard.size(), 1u) << c.listenedName;
        EXPECT_EQ(heard[0][c.field], c.value) << c.listenedName;
        g_gameContext->removeEvtByName(c.listenedName);
    }
}

// The network error tip is raised by name through the platform's custom events as well
// as the bus, so its text is agreed outside these tables.
TEST(EventNameTextTest, TheErrorTipKeepsThePlatformsName) { EXPECT_STREQ(NETWORK_MSG::ERRORTIP, "netmsg_errortip"); }

TEST(EventNameTextTest, EnumerationsHaveTheirNumbers) {
    EXPECT_EQ(Arrange_PetToType::Formation, 1);
    EXPECT_EQ(Arrange_PetToType::BattlePet, 4);
    EXPECT_EQ(Handup_BarrierStatus::Finding, 1);
    EXPECT_EQ(Handup_BarrierStatus::Fighting, 3);
}

}  // namespace
