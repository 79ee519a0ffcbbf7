// The star chart's replies of the server link, each answered with a scripted reply: a
// light stores the star and the choices, takes its cost out of the bag, shows an item
// reward in the reward dialog and a pet not there (the pet joins the roster), and always
// recalculates the pets and tells the player's views; a query stores the star only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

// Sends StarActive and StarQuery through the real request path with scripted replies, then reads
// the effect back from the self model, the item bag and the pet list. The constructor installs the
// model binding and completes a RoleInfo request before any test body runs. Two counters record
// reward dialogs and player-change events, and the light test resets them with the bag and the
// star because its cases share one account.
class StarRepliesTest : public ServerLinkFixture {
protected:
    StarRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager});
        ModelBinding::install();
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs&) {
            ++rewardDialogs;
            return platform::Node::create();
        });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Subscribed only after the login has finished, so events raised while the account loads
        // are not counted.
        modified = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++modifies; });
    }
    // The opener captures this and is set through a static call, so it has to be taken out before
    // the fixture goes; the base destructor clears only its own opener.
    ~StarRepliesTest() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }
    int64_t items(int64_t type) {
        auto item = g_itemManager->getMyItemByTypeID(type);
        return item ? item->getCount() : 0;
    }
    // Builds a light's reply whose cost is fixed at 2 of item 45051, so a bag that starts with 5
    // must end with 3.
    static Json lit(int64_t star, const Json& drops, const Json& choose = Json::object()) {
        return {{"starDB", {{"star", star}, {"choose", choose}}},
                {"objectIDExpend", 45051},
                {"objectNumExpend", 2},
                {"dropDataArr", drops}};
    }
    int rewardDialogs = 0;
    int modifies = 0;
    platform::Registration modified;
};

TEST_F(StarRepliesTest, ALightStoresTheStarTakesTheCostAndShowsItsReward) {
    struct Case {
        const char* what;
        Json drops;
        int dialogs;
        size_t newPets;
    };
    // In the last case an item follows the pet, yet no dialog is expected and the pet list grows
    // by one.
    const std::vector<Case> cases = {
        {"an attribute star", Json::array(), 0, 0},
        {"an item", Json::parse(R"([{"dropType": 0, "objectID": 40531, "objectCount": 2}])"), 1, 0},
        {"a pet first", Json::parse(R"([{"dropType": 17, "objectID": 10002, "objectCount": 1, "petID": 900},
                                        {"dropType": 0, "objectID": 40531, "objectCount": 1}])"), 0, 1},
    };
    for (const Case& c : cases) {
        g_itemManager->setItemDB({{"45051", 5}});
        rewardDialogs = modifies = 0;
        const size_t pets = g_petManager->getPetList().size();
        Heard heard = answered("StarActive", "active", Reply::success(lit(21, c.drops, {{"40531", 2}})),
                               {{"starID", 21}, {"objectID", 0}});
        ASSERT_EQ(heard.replies, 1) << c.what;
        EXPECT_EQ(heard.result, Json()) << c.what << ": the caller gets nothing";
        EXPECT_EQ(g_selfModel->getRoleStar(), 21) << c.what;
        // The reply keys the choices by text id; the model hands them back as a list with numeric
        // ids.
        EXPECT_EQ(g_selfModel->getChooseEntries(), Json::parse(R"([{"objID": 40531, "objCount": 2}])")) << c.what;
        EXPECT_EQ(items(45051), 3) << c.what;
        EXPECT_EQ(rewardDialogs, c.dialogs) << c.what;
        EXPECT_EQ(g_petManager->getPetList().size(), pets + c.newPets) << c.what;
        EXPECT_GE(modifies, 1) << c.what << ": the pets' views hear of the new bonuses";
        // Moves the star off 21, so the next round passes only if its own reply stores it again.
        g_selfModel->setRoleStar(10);
    }
}

TEST_F(StarRepliesTest, AQueryStoresTheStarAndChoicesOnly) {
    g_itemManager->setItemDB({{"45051", 5}});
    Heard heard = answered("StarQuery", "query", Reply::success({{"starDB", {{"star", 0}, {"choose", Json::object()}}}}));
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(g_selfModel->getRoleStar(), 10) << "0 is kept as nothing lit";
    EXPECT_EQ(items(45051), 5);
}

}  // namespace
