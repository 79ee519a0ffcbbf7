// The sale, decomposition and rebirth replies of the server link, each answered from a
// canned reply of the sample world. The roster of its recorded login: pets 101 to 108
// (106 and 107 untouched copies, 108 an exp pet), equipment 201 to 203, relics 301 to
// 303, 5000 gold, 200 diamonds, six culture items 40531.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/network/PetRosterFixture.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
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

namespace {

// The tests send the same kinds of request as previews and as performed actions, and tell the
// effects apart by comparing `Holdings` taken before and after. Sales are checked separately,
// since their caller receives the gold total and not the whole reply. Tables of cases run against
// one logged-in roster, so a case sees what the cases before it removed or spent, and new cases
// must use records that still exist.
class SaleRepliesTest : public PetRosterFixture {
protected:
    // The request answered with `data` as the world's reply to `act`.
    Heard answer(const std::string& key, const std::string& act, const Json& params, const Json& data) {
        // Wraps the data as a successful reply; sending it and waiting for the result is left to
        // the roster fixture.
        return answered(key, act, Reply::success(data), params);
    }

    // What the replies may change, taken whole so a preview can be compared with it.
    struct Holdings {
        // Pets are kept as whole records, so a changed level or formation counts as a difference.
        // Equipment and relics are kept by ID and show additions and removals.
        std::vector<Json> pets;
        std::vector<int64_t> equips, holys;
        int64_t gold = 0, diamond = 0, spirit = 0, starCoin = 0, titan = 0, cultureItems = 0;
        // Compares the members in turn, including the order of the lists, so a pet that merely
        // moved in the roster makes two holdings unequal.
        bool operator==(const Holdings&) const = default;
    };
    static Holdings holdings() {
        Holdings h;
        for (const auto& pet : g_petManager->getPetList()) h.pets.push_back(pet->getData());
        for (const auto& piece : g_equipManager->getEquipList()) h.equips.push_back(piece->getID());
        for (const auto& relic : g_holyManager->getHolyList()) h.holys.push_back(relic->getID());
        h.gold = g_selfModel->getGold();
        h.diamond = g_selfModel->getDiamond();
        h.spirit = g_selfModel->getSpirit();
        h.starCoin = g_selfModel->getStarCoin();
        h.titan = g_selfModel->getTitan();
        // An item the role does not own has no entry, which counts as 0.
        h.cultureItems = g_itemManager->getItem(40531) ? g_itemManager->getItem(40531)->getCount() : 0;
        return h;
    }
    static bool holds(int64_t pet) { return g_petManager->getPetByID(pet) != nullptr; }
};

// The record carries its configuration ID, 10007, but not the pet's own ID. That one is the key
// under which a reply lists it, "110" in the cases below.
const platform::Json kNewExpPet = {{"id", 10007}, {"level", 1}, {"exp", 0}, {"grade", 0}};

TEST_F(SaleRepliesTest, ASaleCreditsTheGoldRemovesTheSoldRecordsAndHandsBackTheTotal) {
    struct Case {
        const char* key;
        const char* act;
        Json data;
        // A function and not a value, because it has to be evaluated after the reply has been
        // handled.
        std::function<bool()> gone;
    };
    // The sold IDs may come as numbers or as strings: the pet sale lists 106 and "107", and both
    // must disappear.
    const std::vector<Case> cases = {
        {"PetSale", "petSale", {{"pets", {106, "107"}}, {"goldTotal", 300}}, [] { return !holds(106) && !holds(107); }},
        {"HolySale", "holySale", {{"holys", {302}}, {"goldTotal", 50}}, [] { return !g_holyManager->getHoly(302); }},
        {"EquipSale", "equipSale", {{"equips", {202, 203}}, {"goldTotal", 80}},
         [] { return !g_equipManager->getEquipBySvrID(202) && !g_equipManager->getEquipBySvrID(203); }},
    };
    for (const Case& c : cases) {
        // Taken anew for each case because the gold adds up: 5000 becomes 5300, then 5350, then
        // 5430.
        const Holdings before = holdings();
        // The request names no records, so what is removed can only come from the list in the
        // reply.
        Heard heard = answer(c.key, c.act, {{"x", 1}}, c.data);
        ASSERT_EQ(heard.replies, 1) << c.key;
        // The caller receives the bare total, for example 300, in place of the reply object.
        EXPECT_EQ(heard.result, c.data["goldTotal"]) << c.key;
        EXPECT_EQ(g_selfModel->getGold(), before.gold + c.data["goldTotal"].get<int64_t>()) << c.key;
        EXPECT_TRUE(c.gone()) << c.key;
    }
    // Eight pets less 106 and 107 leave six, and three relics less 302 leave two.
    EXPECT_EQ(g_petManager->getPetList().size(), 6u);
    EXPECT_EQ(g_holyManager->getHolyList().size(), 2u);
}

TEST_F(SaleRepliesTest, AStandbyPetSoldNoLongerCountsInTheTeamFightPoint) {
    // Read before the sale, because the value afterwards only means something in comparison. Pet
    // 104 is the only one on standby, so the list is empty once it is sold.
    const int64_t withStandby = g_petManager->getTeamFightPoint(true);
    answer("PetSale", "petSale", {{"pets", {104}}}, {{"pets", {104}}, {"goldTotal", 10}});
    EXPECT_TRUE(g_petManager->getStandbyPetList().empty());
    EXPECT_LT(g_petManager->getTeamFightPoint(true), withStandby);
}

TEST_F(SaleRepliesTest, APreviewChangesNothingAndStillHandsBackItsReply) {
    // The replies name records the role really owns and amounts above zero, so a preview treated
    // as a performed action would show up in the holdings.
    const std::vector<std::tuple<const char*, const char*, Json>> previews = {
        {"DecomposePet", "decompose",
         {{"pets", {106}}, {"gold", 100}, {"spirit", 9}, {"item", {{"40531", 2}}}, {"expPet", {{"110", kNewExpPet}}}}},
        {"EquipDecompose", "equipDecompose", {{"equips", {202}}, {"gold", 10}, {"titan", 3}, {"item", {{"40531", 1}}}}},
        {"EquipReborn", "equipReborn", {{"equipID", 203}, {"diamondExpend", 20}, {"gold", 5}}},
        {"PetReborn", "petReborn", {{"petArr", {{"101", {{"id", 10001}, {"level", 1}}}}}, {"gold", 70}}},
        {"HolyReborn", "holyReborn", {{"holyArr", {{"301", {{"id", 60001}, {"enhance", 0}}}}}, {"gold", 7}}},
    };
    // One snapshot serves all five previews, since none may change anything. A change made by one
    // of them would also fail those that follow.
    const Holdings before = holdings();
    for (const auto& [key, act, data] : previews) {
        // Type 0 asks for a preview and type 1, in the next test, performs the action. The replies
        // have the same form, so the request's type is what decides whether they are applied.
        Heard heard = answer(key, act, {{"type", 0}}, data);
        ASSERT_EQ(heard.replies, 1) << key;
        EXPECT_EQ(heard.result, data) << key;
        EXPECT_TRUE(holdings() == before) << key;
    }
}

TEST_F(SaleRepliesTest, APerformedActionDeletesCreditsAndRewritesRecords) {
    struct Case {
        const char* key;
        const char* act;
        Json data;
        // Receives the holdings from just before and just after the reply, so a case can state its
        // effect as a difference.
        std::function<void(const Holdings& before, const Holdings& after)> check;
    };
    // The cases run in order and their costs add up: from 200 diamonds they take 20, 30, 50, 10
    // and 50, leaving 40. A further case with a price must fit into that rest. Item counts appear
    // as numbers and as strings, and both forms must be credited.
    const std::vector<Case> cases = {
        {"DecomposePet", "decompose",
         {{"pets", {106, 107}}, {"gold", 100}, {"spirit", 20}, {"starCoin", 5},
          {"item", {{"40531", "3"}}}, {"expPet", {{"110", kNewExpPet}}}},
         [](const Holdings& b, const Holdings& a) {
             EXPECT_FALSE(holds(106));
             EXPECT_FALSE(holds(107));
             // Stops this check before the next line uses the pet. It leaves only the lambda, so
             // the loop goes on with the next case.
             ASSERT_TRUE(holds(110));
             EXPECT_EQ(g_petManager->getPetByID(110)->getConfigID(), 10007);
             EXPECT_EQ(a.gold, b.gold + 100);
             EXPECT_EQ(a.spirit, b.spirit + 20);
             EXPECT_EQ(a.starCoin, b.starCoin + 5);
             EXPECT_EQ(a.cultureItems, b.cultureItems + 3);
         }},
        {"EquipDecompose", "equipDecompose", {{"equips", {202}}, {"gold", 10}, {"titan", 7}, {"item", {{"40531", 2}}}},
         [](const Holdings& b, const Holdings& a) {
             EXPECT_EQ(g_equipManager->getEquipBySvrID(202), nullptr);
             // Exactly one piece is gone, so nothing besides 202 was removed.
             EXPECT_EQ(a.equips.size(), b.equips.size() - 1);
             EXPECT_EQ(a.gold, b.gold + 10);
             EXPECT_EQ(a.titan, b.titan + 7);
             EXPECT_EQ(a.cultureItems, b.cultureItems + 2);
         }},
        {"EquipReborn", "equipReborn",
         {{"equipID", 203}, {"diamondExpend", 20}, {"gold", 30}, {"titan", 4}, {"item", {{"40531", "1"}}}},
         [](const Holdings& b, const Holdings& a) {
             // Rebirth uses up the piece of equipment, whereas a reborn pet or relic below keeps
             // its ID and gets a new record.
             EXPECT_EQ(g_equipManager->getEquipBySvrID(203), nullptr);
             EXPECT_EQ(a.diamond, b.diamond - 20);
             EXPECT_EQ(a.gold, b.gold + 30);
             EXPECT_EQ(a.titan, b.titan + 4);
             EXPECT_EQ(a.cultureItems, b.cultureItems + 1);
         }},
        // The reborn pet keeps its place in the roster, at its new state.
        {"PetReborn", "petReborn",
         {{"petArr", {{"101", {{"id", 10001}, {"level", 1}, {"formation", 1}, {"formation_p", 3}}}}},
          {"itemArr", {{"40531", "2"}}}, {"gold", 40}, {"diamondExpend", 30}},
         [](const Holdings& b, const Holdings& a) {
             ASSERT_TRUE(holds(101));
             EXPECT_EQ(g_petManager->getPetByID(101)->getLevel(), 1);
             // The record of 101 is rewritten and no pet is added or removed. The case after this
             // one leaves out `diamondExpend`, and 50 diamonds are then taken.
             EXPECT_EQ(a.pets.size(), b.pets.size());
             EXPECT_EQ(a.diamond, b.diamond - 30);
             EXPECT_EQ(a.gold, b.gold + 40);
             EXPECT_EQ(a.cultureItems, b.cultureItems + 2);
         }},
        {"PetReborn", "petReborn", {{"petArr", {{"102", {{"id", 10002}, {"level", 1}}}}}, {"gold", 5}},
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.diamond, b.diamond - 50); }},
        {"HolyReborn", "holyReborn",
         {{"holyArr", {{"301", {{"id", 60001}, {"enhance", 0}, {"owner", 101}}}}}, {"itemArr", {{"40531", "4"}}},
          {"gold", 7}, {"diamondExpend", 10}},
         [](const Holdings& b, const Holdings& a) {
             // The relic is found under its old ID 301 with the enhancement from the reply. The
             // next case repeats the request without a price and again expects 50 diamonds to be
             // taken.
             EXPECT_EQ(g_holyManager->getHoly(301)->getEnhance(), 0);
             EXPECT_EQ(a.diamond, b.diamond - 10);
             EXPECT_EQ(a.gold, b.gold + 7);
             EXPECT_EQ(a.cultureItems, b.cultureItems + 4);
         }},
        {"HolyReborn", "holyReborn", {{"holyArr", Json::object()}, {"gold", 1}},
         [](const Holdings& b, const Holdings& a) { EXPECT_EQ(a.diamond, b.diamond - 50); }},
        // A count that is no number changes nothing; the rest of the reply still counts.
        {"PetReborn", "petReborn", {{"petArr", Json::object()}, {"itemArr", {{"40531", "many"}}}, {"diamondExpend", 0}},
         [](const Holdings& b, const Holdings& a) {
             EXPECT_EQ(a.cultureItems, b.cultureItems);
             // A price of 0 in the reply is taken as it is; the 50 diamonds apply only when the
             // key is missing.
             EXPECT_EQ(a.diamond, b.diamond);
         }},
    };
    for (const Case& c : cases) {
        // Several cases share a key and the checks sit in lambdas, so the trace adds the reply's
        // data to a failure message to show which case it was.
        SCOPED_TRACE(std::string(c.key) + " " + c.data.dump());
        // Read again for each case, since the cases before it have already changed the roster and
        // the currencies.
        const Holdings before = holdings();
        Heard heard = answer(c.key, c.act, {{"type", 1}}, c.data);
        ASSERT_EQ(heard.replies, 1);
        EXPECT_EQ(heard.result, c.data);
        c.check(before, holdings());
    }
}

}  // namespace
