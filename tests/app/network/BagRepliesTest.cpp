// The bag's acts against a copy of the sample world, answered from the stored role: level
// 20 with 100 gold, stamina 50, energy 1, orders 5; the herb 40531 stored under its id
// written two ways (6 and 1), and boxes, packages and potions of the sample tables. What
// the client books from each reply is what the world stored: a second login shows the same
// bag, pets and pieces.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "data/AwakeItem.h"
#include "data/Item.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/IdKeyedBlock.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"

namespace {

// Level 20 with 100 gold, stamina 50, energy 1, orders 5, and the bag.
void bagRole(platform::Json& data) {
    // update changes only the named fields and keeps the rest of the sample role, whereas the
    // assignment to itemDB below replaces the whole bag. The tests can therefore rely on the bag
    // holding these items alone.
    data["roleDB"].update({{"level", 20}, {"gold", 100}, {"hp", 50}, {"mp", 1}, {"wp", 5}});
    data["itemDB"] = {{"40531", 6}, {"040531", 1}, {"41101", 3}, {"41102", 2}, {"41103", 2}, {"41104", 1},
                      {"41106", 1}, {"41202", 5}, {"41203", 2}, {"42505", 2}, {"41205", 1}};
}

// EditedWorldFolder comes first among the bases because options() depends on the folder it
// prepares, which must also outlast the server fixture.
class BagRepliesTest : private EditedWorldFolder, public ServerLinkFixture {
protected:
    BagRepliesTest() : EditedWorldFolder(bagRole), ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_guildManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battlePetManager, &g_titleManager, &g_petCalculateManager});
        ModelBinding::install();
        // Replaces the reward dialog with a recorder, so the tests can tell an act that shows its
        // rewards from one that stays silent. The destructor resets it because it captures this.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs& args) {
            rewards.push_back(args.arg("rewards"));
            return platform::Node::create();
        });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~BagRepliesTest() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }

    Heard request(const std::string& key, const Json& params) {
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    static int64_t bag(int64_t id) { return g_itemManager->getItem(id)->getCount(); }
    // Counts by the id in the item's base record. Items used up can remain as records with a count
    // of 0, so these are skipped to make the result comparable with a stored bag. Counts of one id
    // are summed, so a duplicate record would not show here; the login test looks for duplicates
    // separately.
    static std::map<int64_t, int64_t> clientBag() {
        std::map<int64_t, int64_t> counts;
        for (const auto& item : g_itemManager->getItemList())
            if (item->getCount() != 0) counts[(*item->getBase())["ID"].get<int64_t>()] += item->getCount();
        return counts;
    }
    // The role as a second login reads it from the world.
    Json storedRole() {
        passData("s_RoleInfoCbk");
        Heard again = request("RoleInfo", {{"device_id", "d"}});
        return again.result;
    }

    std::vector<Json> rewards;
};

TEST_F(BagRepliesTest, TheLoginBagHoldsOneRecordPerIdAndTheActsBookWhatTheWorldStores) {
    EXPECT_EQ(bag(40531), 7) << "one id written two ways is one record";
    EXPECT_EQ(std::count_if(g_itemManager->getItemList().begin(), g_itemManager->getItemList().end(),
                            [](const auto& item) { return (*item->getBase())["ID"] == 40531; }),
              1);
    // Taken before the first act, since the crates and the chosen box below are checked as gains
    // over these counts.
    const int64_t pets = g_petManager->getPetsNum(), pieces = g_equipManager->getEquipNum();

    // The single open of a box shows its reward dialog; the one-key and the choice do not.
    Heard box = request("OpenBox", {{"choose", 0}, {"itemID", 41101}});
    ASSERT_EQ(box.replies, 1);
    EXPECT_EQ(rewards.size(), 1u);
    // The box adds 1000 to the starting 100 gold, and its own count falls from 3 to 2.
    EXPECT_EQ(g_selfModel->getGold(), 1100);
    EXPECT_EQ(bag(41101), 2);
    ASSERT_EQ(request("OpenBox", {{"notShow", true}, {"itemID", 41102}, {"choose", 0}, {"useNum", 2}}).replies, 1);
    // Two crates with two pets of each of two kinds make 2 * 2 * 2 = 8 new pets.
    EXPECT_EQ(g_petManager->getPetsNum(), pets + 8) << "two pets of two kinds a crate";
    EXPECT_EQ(bag(41102), 0);
    Heard chosen = request("OpenBox", {{"notShow", true}, {"itemID", 41103}, {"choose", 6}, {"useNum", 1}});
    ASSERT_EQ(chosen.replies, 1);
    EXPECT_EQ(chosen.result["dropData"].size(), 3u);
    EXPECT_EQ(g_equipManager->getEquipNum(), pieces + 3);
    EXPECT_EQ(rewards.size(), 1u);
    ASSERT_EQ(request("OpenPkg", {{"useNum", 1}, {"itemID", 41104}}).replies, 1);
    // The count runs on through the test: the single box gave the first dialog, the two silent
    // openings gave none, and the package gives the second.
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(bag(40531), 12);

    // The potions raise their energy by their effect.
    ASSERT_EQ(request("UseHP", {{"itemID", 41202}, {"itemCount", 2}}).replies, 1);
    // Two potions raise stamina from 50 to 90, which is 20 each. The energy potion further down
    // raises 1 to 11.
    EXPECT_EQ(g_selfModel->getRoleVo()["hp"], 90);
    EXPECT_EQ(bag(41202), 3);
    ASSERT_EQ(request("UseMP", {{"itemID", 42505}, {"itemCount", 1}}).replies, 1);
    EXPECT_EQ(g_selfModel->getRoleVo()["mp"], 11);
    Heard orders = request("UseWP", {{"itemID", 41205}, {"itemCount", 1}});
    ASSERT_EQ(orders.replies, 1);
    // The role already had 5 orders, so a callback given the new total instead of the gain would
    // hear 10.
    EXPECT_EQ(orders.result, Json(5)) << "the callback hears the gain";

    const Json stored = storedRole();
    std::map<int64_t, int64_t> storedBag;
    // Adds up counts by numeric id just as clientBag() does, so an id stored under two spellings
    // still gives one entry. The maps must match exactly: an id with a count of 0 on this side
    // alone would make them differ.
    IdKeyedBlock::forEachCount(stored["itemDB"], [&](int64_t id, int64_t count) { storedBag[id] += count; });
    EXPECT_EQ(clientBag(), storedBag);
    EXPECT_EQ(static_cast<int64_t>(stored["petDB"].size()), g_petManager->getPetsNum());
    EXPECT_EQ(static_cast<int64_t>(stored["equipDB"].size()), g_equipManager->getEquipNum());
    EXPECT_EQ(stored["roleDB"]["gold"], g_selfModel->getGold());
}

TEST_F(BagRepliesTest, ARefusedActCallsNothingBackAndTheBagKeepsItsRows) {
    struct Case {
        const char* what;
        const char* key;
        Json params;
    };
    // The rows are meant to be refused for the reason they name, so the bag matters: four boxes
    // are asked for with 3 held and six potions with 5 held, while 41106, 41203 and 42505 are all
    // in the bag and cannot fail for lack of stock. No row changes the bag, so their order does
    // not matter.
    const Case refusals[] = {
        {"more boxes than held", "OpenBox", {{"notShow", true}, {"itemID", 41101}, {"choose", 0}, {"useNum", 4}}},
        {"more than fifty at once", "OpenBox", {{"notShow", true}, {"itemID", 41101}, {"choose", 0}, {"useNum", 51}}},
        {"a box above the team's level", "OpenBox", {{"notShow", true}, {"itemID", 41106}, {"choose", 0}, {"useNum", 1}}},
        {"a choice the box does not offer", "OpenBox", {{"notShow", true}, {"itemID", 41103}, {"choose", 7}, {"useNum", 1}}},
        {"a package not held", "OpenPkg", {{"useNum", 1}, {"itemID", 40002}}},
        {"a potion that restores nothing", "UseHP", {{"itemID", 41203}, {"itemCount", 1}}},
        {"more potions than held", "UseHP", {{"itemID", 41202}, {"itemCount", 6}}},
        {"an energy potion as stamina", "UseHP", {{"itemID", 42505}, {"itemCount", 1}}},
        {"orders not held", "UseWP", {{"itemID", 46501}, {"itemCount", 1}}},
        {"awake items not held", "decomposeAwakeItem", {{"itemID", 80001}, {"itemCount", 99}}},
    };
    const auto before = clientBag();
    const int64_t gold = g_selfModel->getGold();
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        Heard heard = request(c.key, c.params);
        // Both counts are checked: the success callback must stay silent and the failure must be
        // reported exactly once.
        EXPECT_EQ(heard.replies, 0);
        EXPECT_EQ(heard.failures, 1);
    }
    // Compared once after the loop, so a change made by any of the refused acts shows up here.
    EXPECT_EQ(clientBag(), before);
    EXPECT_EQ(g_selfModel->getGold(), gold);
    EXPECT_TRUE(rewards.empty());

    // The awake items decompose from the same stored role.
    const int64_t held = g_awakeItemManager->getItem(80001)->getCount();
    // This stock comes from the sample world, not from bagRole. The test stops here if there is
    // none, because the decompose below needs one item to take.
    ASSERT_GT(held, 0);
    ASSERT_EQ(request("decomposeAwakeItem", {{"itemID", 80001}, {"itemCount", 1}}).replies, 1);
    EXPECT_EQ(g_awakeItemManager->getItem(80001)->getCount(), held - 1);
}

}  // namespace
