// The summoning and mall replies of the server link against the sample world: the
// recorded login (200 diamonds, eight pets, no tickets), then each draw or purchase
// answered as the test scripts it, checked in the diamonds, the bag, the roster and what
// the caller heard.
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "data/ShopItem.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"

namespace {

using platform::Json;

// One drop as the draw replies carry it: `type` comes back as the pet's getConfigID(), and
// `serverID` is what getPetByID() finds it by.
Json pet(int64_t type, int64_t serverID) {
    return {{"dropType", 17}, {"objectID", type}, {"objectCount", 1}, {"petID", serverID}};
}

// The login is done in the constructor, so each test starts from the recorded role and only has to
// script its own reply.
class DrawRepliesTest : public ServerLinkFixture {
protected:
    DrawRepliesTest() {
        for (int group = 2; group < ClientDB::GROUP_COUNT; ++group) g_clientDB->loadConfig(group);
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_mallManager,
                           &g_sdkManager});
        ModelBinding::install();
        // The opener stands in for the reward dialog: it counts the call and hands back an empty
        // node. It captures `this`, so the destructor has to clear it before the fixture goes
        // away.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs&) {
            ++rewardDialogs;
            return platform::Node::create();
        });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        // `login` is a local that the reply writes into, so the constructor waits here for the
        // answer. EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor cannot do.
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~DrawRepliesTest() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }

    // Sends one request and waits for its outcome. A refusal ends the wait as well as a reply
    // does, so callers check `replies` or `failures` to learn which came; after a timeout both are
    // still 0.
    Heard request(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
        return heard;
    }
    // Scripts the world's reply to `act`, whatever parameters the request carries. `data` is
    // captured by value because the handler runs later, when the caller's temporary is gone.
    void answer(const std::string& act, const Json& data) {
        world.server().onAct(act, [data](const Json&, const devserver::Request&) { return Reply::success(data); });
    }
    // An item type missing from the bag counts as 0, so the count can be compared before the first
    // one arrives.
    int64_t items(int64_t type) {
        auto item = g_itemManager->getMyItemByTypeID(type);
        return item ? item->getCount() : 0;
    }
    void giveTickets(int64_t type, int64_t count) { g_svrManager->dealWithItemData(type, count, true); }

    int rewardDialogs = 0;
};

// The caller's result changes shape with the number of drops: a bare drop for one, the whole list
// for more. The 12-drop case shows that the list is not cut to ten. Junior and medium replies name
// their drops differently, hence `dropField`.
TEST_F(DrawRepliesTest, TenDropsCallBackWithTheListAndOneWithTheDrop) {
    struct Case {
        const char* key;
        const char* act;
        const char* dropField;
        size_t drops;
    };
    for (const Case& c : std::vector<Case>{{"DrawJunior", "drawJunior", "dropData", 10},
                                           {"DrawJunior", "drawJunior", "dropData", 1},
                                           {"DrawMedium", "drawMedium", "dropDataArr", 12},
                                           {"DrawMedium", "drawMedium", "dropDataArr", 1}}) {
        // Taken anew for each case, as the roster keeps growing: from 8 pets to 18, 19, 31 and 32.
        const size_t before = g_petManager->getPetList().size();
        // Static, so that server ids run on across the cases: 300 to 309, then 310, 311 to 322 and
        // 323. No pet repeats an earlier one's id.
        static int64_t nextID = 300;
        Json drops = Json::array();
        // The types cycle through 10001 to 10008, so the ninth drop is a 10001 again. A repeated
        // type must still add a pet of its own.
        for (size_t i = 0; i < c.drops; ++i) drops.push_back(pet(10001 + int64_t(i % 8), nextID++));
        answer(c.act, {{c.dropField, drops}, {"drawDB", {{"juniorFreeCount", 1}, {"mediumCount", 3}}}});
        Heard heard = request(c.key, {{"ten", c.drops > 1 ? 1 : 0}});
        ASSERT_EQ(heard.replies, 1) << c.key;
        if (c.drops > 1) {
            EXPECT_EQ(heard.result, drops) << c.key;
        } else {
            EXPECT_EQ(heard.result, drops[0]) << c.key;
        }
        EXPECT_EQ(g_petManager->getPetList().size(), before + c.drops) << c.key;
        EXPECT_EQ(g_selfModel->getDrawDB().value("mediumCount", 0), 3) << c.key;
    }
    EXPECT_EQ(rewardDialogs, 0);
    // Id 300 went to the very first drop, whose type was 10001 + 0.
    EXPECT_EQ(g_petManager->getPetByID(300)->getConfigID(), 10001);
}

TEST_F(DrawRepliesTest, TheDrawsBookTheirTicketsAndDiamonds) {
    giveTickets(ITEM_JUNIOR_CALL, 3);
    giveTickets(ITEM_MEDIUM_CALL, 1);
    // A junior draw by ticket.
    answer("drawJunior", {{"drawItemID", 45001}, {"drawItemNum", 1}, {"dropData", Json::array({pet(10004, 401)})}});
    request("DrawJunior", {{"ten", 0}});
    // 3 tickets less the reply's `drawItemNum` of 1.
    EXPECT_EQ(items(ITEM_JUNIOR_CALL), 2);
    // A medium draw paid by its ticket names no diamonds and leaves them; the last
    // ticket leaves the bag.
    answer("drawMedium", {{"drawItemID", 45002}, {"drawItemNum", 1}, {"dropDataArr", Json::array({pet(10004, 402)})}});
    request("DrawMedium", {{"ten", 0}});
    EXPECT_EQ(g_selfModel->getDiamond(), 200);
    // Checked through the manager and not through items(), which would also give 0 for an entry
    // left behind with a count of 0.
    EXPECT_EQ(g_itemManager->getMyItemByTypeID(ITEM_MEDIUM_CALL), nullptr);
    // Paid in diamonds.
    answer("drawMedium", {{"drawDiamond", 30}, {"dropDataArr", Json::array({pet(10004, 403)})}});
    request("DrawMedium", {{"ten", 0}});
    // 200 less the `drawDiamond` of 30.
    EXPECT_EQ(g_selfModel->getDiamond(), 170);
    // A senior draw passes its first drop and takes its price.
    answer("drawSenior", {{"dropData", Json::array({pet(10005, 404), pet(10006, 405)})}, {"diamondExpend", 100}});
    Heard senior = request("DrawSenior", {{"campID", 2}});
    // Two drops came, yet the caller gets a single one; pet 405 reaches the roster all the same,
    // as checked below.
    EXPECT_EQ(senior.result, pet(10005, 404));
    // 170 less 100. The senior reply names its price `diamondExpend`, where the medium one uses
    // `drawDiamond`.
    EXPECT_EQ(g_selfModel->getDiamond(), 70);
    EXPECT_NE(g_petManager->getPetByID(405), nullptr);
    EXPECT_EQ(rewardDialogs, 0);
}

// Nothing is scripted for the first three draws, so the ids 201 to 203 and the 100 diamonds spent
// in total come from the sample world itself.
TEST_F(DrawRepliesTest, TheSampleWorldAnswersEachDrawAndARefusalChangesNothing) {
    EXPECT_EQ(request("DrawJunior", {{"ten", 0}}).result.value("petID", 0), 201);
    EXPECT_EQ(g_selfModel->getDrawDB().value("juniorFreeTime", 0), 600);
    EXPECT_EQ(request("DrawMedium", {{"ten", 0}}).result.value("petID", 0), 202);
    EXPECT_EQ(request("DrawSenior", {{"campID", 1}}).result.value("petID", 0), 203);
    EXPECT_EQ(g_selfModel->getDiamond(), 100);

    // Counted after the three successful draws, so the refusals are measured against a roster that
    // already holds their pets.
    const size_t pets = g_petManager->getPetList().size();
    for (const char* act : {"drawJunior", "drawMedium", "drawSenior"}) {
        world.server().onAct(act, [](const Json&, const devserver::Request&) { return Reply::error("pet_max_pet"); });
    }
    for (const char* key : {"DrawJunior", "DrawMedium", "DrawSenior"}) {
        // One parameter set serves all three keys; the scripted refusal does not look at it.
        Heard heard = request(key, {{"ten", 0}, {"campID", 1}});
        EXPECT_EQ(heard.replies, 0) << key;
        EXPECT_EQ(heard.failures, 1) << key;
    }
    EXPECT_EQ(g_petManager->getPetList().size(), pets);
    EXPECT_EQ(g_selfModel->getDiamond(), 100);
}

TEST_F(DrawRepliesTest, APurchaseStoresTheBoughtCountsAndFloatsItsMessage) {
    Heard mall = request("GetMallData");
    ASSERT_EQ(mall.replies, 1);
    // The caller only learns that the reply came; the goods are read from the mall manager.
    EXPECT_TRUE(mall.result.is_null());
    const auto& list = g_mallManager->getShopItemList();
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(list.size(), 5u) << "the two summon tickets, then the three energy items";
    // Sorted by `sort`; goods 2 was bought five times, so its sixth purchase is the
    // second tier's price; its title text id became the text.
    EXPECT_EQ(list[0]->getJDData().value("index", 0), 2);
    EXPECT_EQ(list[0]->getTimesValue(), 5);
    EXPECT_EQ(list[0]->getPriceValue(), 80);
    EXPECT_EQ(list[0]->getJDData().value("title", ""), "Medium Summon Ticket");
    // Goods 1 at its first price, the 20 diamonds that the purchase below takes from 200.
    EXPECT_EQ(list[1]->getPriceValue(), 20);

    Heard bought = request("BuyObject", {{"mallID", 1}, {"mallNum", 1}});
    ASSERT_EQ(bought.replies, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 180);
    EXPECT_EQ(items(ITEM_JUNIOR_CALL), 1);
    EXPECT_EQ(rewardDialogs, 0);
    EXPECT_TRUE(showsText(text(112040)));
    // Counts are keyed by the goods id as a string. The purchase adds "1" and must keep the 5
    // already stored for "2".
    EXPECT_EQ(g_mallManager->getMallDB(), (Json{{"data", {{"1", 1}, {"2", 5}}}}));
    // The list is asked for again, to see the count after the purchase; goods 1 sits second in it.
    EXPECT_EQ(g_mallManager->getShopItemList()[1]->getTimesValue(), 1);
}

TEST_F(DrawRepliesTest, AVipPackageAddsItsItemAndReplacesTheVipRecord) {
    // The world sells a gift only from its VIP level, which the recorded role lacks.
    const Json vip{{"vipLevel", 1}, {"vipExp", 60}, {"package", {40001}}};
    answer("Mall.buyVipPackage", {{"itemID", 40001}, {"vipDB", vip}, {"diamondExpend", 30}});
    // Measured first, so the test does not depend on whether the recorded bag already holds the
    // package.
    const int64_t before = items(40001);
    Heard heard = request("BuyVipPackage", {{"itemID", 40001}});
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(items(40001), before + 1);
    // The whole record is compared, so a key left over from the old one would fail here.
    EXPECT_EQ(g_selfModel->getVipDB(), vip);
    EXPECT_EQ(g_selfModel->getDiamond(), 170);
    EXPECT_EQ(rewardDialogs, 0);
    EXPECT_TRUE(showsText(text(112040)));
}

}  // namespace
