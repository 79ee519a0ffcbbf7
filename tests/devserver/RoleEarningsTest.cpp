// What the sample world pays and takes, act by act, as the stored role shows it: one new
// role walks the acts that grant (battle wins, the idle battle, its booty and speed-up,
// sweeps) and the acts that cost (growth, gear, renames, purchases), on the world's clock
// stepped by the test; after each act the stored role's currencies, items, pets and level
// have moved by exactly what the tables and the reply say, and a refused act moved nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/WorldStore.h"
#include "support/DevServerFixture.h"
#include "support/TempDir.h"

using platform::Json;
using platform::test::DevServerFixture;

namespace {

constexpr int64_t kStart = 1'900'000'000;

// The stored role's numbers a test follows: role record fields, bag counts ("itemDB/40531")
// and the number of pets ("pets").
using Numbers = std::map<std::string, int64_t>;

Numbers numbersOf(const Json& state) {
    Numbers n;
    const Json role = state.value("roleDB", Json::object());
    for (const char* field : {"level", "exp", "gold", "diamond", "hp", "mp", "spirit", "medal"})
        n[field] = role.value(field, int64_t{0});
    for (const char* block : {"itemDB", "stoneDB", "awakeItemDB", "battlePetfragmentDB"}) {
        const Json held = state.value(block, Json::object());
        for (const auto& [key, count] : held.items()) n[std::string(block) + "/" + key] = count.get<int64_t>();
    }
    n["pets"] = static_cast<int64_t>(state.value("petDB", Json::object()).size());
    n["relics"] = static_cast<int64_t>(state.value("holyDB", Json::object()).size());
    const Json guild = state.value("guildDB", Json::object());
    if (guild.is_object() && guild.value("memberDB", Json()).is_object())
        n["guildHonor"] = guild["memberDB"].value("honor", int64_t{0});
    return n;
}

// Where a snapshot counts an object: a currency's role field, else the collection that
// holds it.
std::string keyOf(int64_t id) {
    switch (id) {
        case 43001: return "gold";
        case 43501: return "diamond";
        case 47501: return "spirit";
        case 43555: return "medal";
        case 43553: return "guildHonor";
        default: break;
    }
    const int64_t kind = id / 10000;
    if (kind == 2) return "stoneDB/" + std::to_string(id);
    if (kind == 8) return "awakeItemDB/" + std::to_string(id);
    if (kind == 12) return "battlePetfragmentDB/" + std::to_string(id);
    return "itemDB/" + std::to_string(id);
}

// What a growth or purchase reply says it took and gave, as the moves of a snapshot: its
// gold and diamonds spent, its items spent (as an object of id to count, or as a list of
// drops), the pets and relics it consumed, and the drops it granted.
Numbers namedIn(const Json& data) {
    Numbers n;
    auto add = [&n](const std::string& key, int64_t amount) {
        if (amount == 0) return;
        n[key] += amount;
        if (n[key] == 0) n.erase(key);
    };
    auto spend = [&](const Json& list) {
        if (list.is_object())
            for (const auto& [id, count] : list.items()) add(keyOf(std::stoll(id)), -count.get<int64_t>());
        if (list.is_array())
            for (const Json& drop : list) add(keyOf(drop.value("objectID", int64_t{0})), -drop.value("objectCount", int64_t{0}));
    };
    add("gold", -data.value("goldExpend", int64_t{0}));
    add("diamond", -data.value("diamondExpend", int64_t{0}));
    if (data.contains("itemNum")) add(keyOf(data.value("itemID", int64_t{0})), -data.value("itemNum", int64_t{0}));
    for (const char* list : {"itemExpend", "extends", "objectExpend", "dropdataExtends", "others"})
        if (data.contains(list)) spend(data[list]);
    if (data.contains("petExpend")) add("pets", -static_cast<int64_t>(data["petExpend"].size()));
    if (data.contains("holyExpend")) add("relics", -static_cast<int64_t>(data["holyExpend"].size()));
    for (const Json& drop : data.value("dropData", Json::array()))
        add(keyOf(drop.value("objectID", int64_t{0})), drop.value("objectCount", int64_t{0}));
    // A donation's honour: the third of its rewards.
    if (const Json reward = data.value("chargeReward", Json()); reward.is_array() && reward.size() == 3)
        add("guildHonor", reward[2].get<int64_t>());
    return n;
}

// What moved between two snapshots (zero moves left out).
Numbers moved(const Numbers& before, const Numbers& after) {
    Numbers d;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        const int64_t was = it == before.end() ? 0 : it->second;
        if (value != was) d[key] = value - was;
    }
    for (const auto& [key, value] : before)
        if (!after.count(key) && value != 0) d[key] = -value;
    return d;
}

// A reply's role record with the currency drops the client credits on top of it (the
// booty's and the first win's): what the client's header then shows.
Json withDrops(Json role, const Json& data) {
    auto add = [&](const Json& drops) {
        if (!drops.is_array()) return;
        for (const Json& drop : drops) {
            const int64_t id = drop.value("objectID", int64_t{0});
            const char* field = id == 43001 ? "gold" : id == 43501 ? "diamond" : nullptr;
            if (field) role[field] = role.value(field, int64_t{0}) + drop.value("objectCount", int64_t{0});
        }
    };
    add(data.value("dropData", Json()));
    add(data.value("firstReward", Json()));
    for (const Json& part : data.value("allDrop", Json::array())) add(part.value("dropData", Json()));
    return role;
}

class RoleEarningsTest : public ::testing::Test {
protected:
    RoleEarningsTest() : world(options()) { ann = world.server().logIn("ann"); }

    devserver::DevServer::Options options() {
        auto o = DevServerFixture::sampleWorld();
        o.dataFile = folder.path() + "world.sqlite";
        o.fresh = true;
        return o;
    }

    Json send(const std::string& mod, const std::string& act, Json params = Json::object()) {
        params["mod"] = mod;
        params["act"] = act;
        return world.sendSigned(params, ann);
    }

    // The role as the world stored it, read beside the running server.
    Json stored() {
        auto opened = devserver::WorldStore::open(options().dataFile);
        EXPECT_TRUE(opened.store) << opened.error;
        Json state;
        if (!opened.store) return state;
        opened.store->transact([&](devserver::WorldStore::Session& s) {
            auto account = s.accountByName("ann");
            if (!account) return true;
            const auto roles = s.rolesOf(account->id);
            if (roles.empty()) return true;
            state = s.loadRole(account->id, roles[0].gameID).value_or(Json());
            return true;
        });
        return state;
    }

    void at(int64_t seconds) { world.server().setServerTime(kStart + seconds); }

    void expectPaidFights(const char* mod, const char* act, Json fight);

    platform::test::TempDir folder;
    DevServerFixture world;
    std::string ann;
};

// A barrier win as the client reports it: the fight's check record and fight point.
Json barrier(int64_t map, int64_t scene, int64_t star = 3) {
    return {{"battleReport", "battle"}, {"mapID", map}, {"sceneID", scene}, {"star", star},
            {"checkList", {{"3", {1, 0, 0, 0, 0, 0, 0}}}}, {"checkFP", 1200}};
}

TEST_F(RoleEarningsTest, EachActPaysOrTakesWhatItsTablesAndItsReplySay) {
    struct Act {
        const char* what;
        int64_t time;  // the world's clock, seconds after the start
        const char* mod;
        const char* act;
        Json params;
        const char* code;
        // What the stored role must have moved by, given the reply's data.
        std::function<Numbers(const Json& data)> expected;
    };
    // The sample role: level 5 (120 exp), 5000 gold, 200 diamonds, 60 stamina, 10 energy,
    // barriers 101 to 103 won, so the idle battle pays barrier 103's 480 gold and 210 exp a
    // minute until 104 is won (540 and 240).
    const std::vector<Act> acts = {
        {"the offline award starts the idle battle (the sample award is empty)", 0, "HandUp", "offlineAward",
         Json::object(), "success", [](const Json&) { return Numbers{}; }},
        // Five idle minutes, then the win: 180 gold and 42 exp, the first-win objects (5
        // stamina items for the bag, 2 gold, 1 diamond), for 1 stamina.
        {"the first win of barrier 104 after five idle minutes", 300, "Level", "challengeBarrier", barrier(1, 4),
         "success", [](const Json& data) {
             EXPECT_EQ(data.value("firstReward", Json()).size(), 3u) << data.dump();
             EXPECT_EQ(data.value("allDrop", Json()).at(0).value("gold", 0), 180);
             return Numbers{{"gold", 5 * 480 + 180 + 2}, {"exp", 5 * 210 + 42}, {"hp", -1}, {"diamond", 1},
                            {"itemDB/42005", 5}};
         }},
        {"barrier 104 again pays no first win", 300, "Level", "challengeBarrier", barrier(1, 4), "success",
         [](const Json& data) {
             EXPECT_EQ(data.value("firstReward", Json()), Json::array());
             return Numbers{{"gold", 180}, {"exp", 42}, {"hp", -1}};
         }},
        // Ten idle minutes and barrier 104's circle reward (2000 gold, one 40531, 5 stamina items);
        // 1254 + 2400 exp leave level 5 (1800), which grants 11 stamina and 5 energy. The
        // booty's role record is the first to show the level: it names the level-up.
        {"the booty after ten idle minutes raises the level", 900, "HandUp", "onlineBootyAward", Json::object(),
         "success", [](const Json& data) {
             EXPECT_EQ(data.value("levelEvent", Json()), Json::array({{{"level", 6}, {"hp", 11}, {"mp", 5}}}));
             return Numbers{{"gold", 10 * 540 + 2000}, {"exp", 2400 - 1800}, {"level", 1}, {"itemDB/40531", 1},
                            {"itemDB/42005", 5}, {"hp", 11}, {"mp", 5}};
         }},
        {"the booty does not come twice in ten minutes", 960, "HandUp", "onlineBootyAward", Json::object(),
         "handup_booty_early", [](const Json&) { return Numbers{}; }},
        // A level-up is named once: the sync after the booty names none.
        {"the idle minute is paid with the next act", 960, "HandUp", "onlineSyncAward", Json::object(), "success",
         [](const Json& data) {
             EXPECT_FALSE(data.contains("levelEvent"));
             return Numbers{{"gold", 540}, {"exp", 240}};
         }},
        {"a sweep of two fights pays twice for two stamina", 960, "Level", "mopupBarrier",
         {{"mapID", 1}, {"sceneID", 4}, {"num", 2}}, "success",
         [](const Json&) { return Numbers{{"gold", 360}, {"exp", 84}, {"hp", -2}}; }},
        // Two hours of barrier 104 for 10 diamonds: 2178 + 28800 exp cross levels 7 to 12
        // (2450, 3200, 4050, 5000, 6050, 7200), each granting its stamina and energy.
        {"a speed-up pays two idle hours for its price", 960, "HandUp", "onlineSpeedAward", Json::object(),
         "success", [](const Json& data) {
             EXPECT_EQ(data.value("rewardGold", Json()), 120 * 540);
             EXPECT_EQ(data.value("levelEvent", Json()).size(), 6u) << data.dump();
             return Numbers{{"gold", 120 * 540},
                            {"diamond", -10},
                            {"level", 6},
                            {"exp", 28800 - 2450 - 3200 - 4050 - 5000 - 6050 - 7200},
                            {"hp", 3 * 11 + 3 * 12},
                            {"mp", 3 * 5 + 3 * 6}};
         }},
        {"a pet's level-up takes its gold", 960, "PetManager", "petUpgrade", {{"targetID", 104}}, "success",
         [](const Json& data) { return Numbers{{"gold", -data.value("goldExpend", int64_t{0})}}; }},
        {"an enhance takes each level's gold", 960, "Equip", "equipEnhance",
         {{"equipID", 202}, {"enhanceNum", 5}}, "success", [](const Json& data) {
             int64_t gold = 0;
             for (const Json& step : data.value("goldArr", Json())) gold += step.get<int64_t>();
             EXPECT_GT(gold, 0);
             return Numbers{{"gold", -gold}};
         }},
        {"a VIP gift above the role's VIP level is refused", 960, "Mall", "buyVipPackage", {{"itemID", 40001}},
         "common_game_praram", [](const Json&) { return Numbers{}; }},
        {"a rename takes its diamonds", 960, "Player", "modifyRoleName", {{"name", "Brisk"}}, "success",
         [](const Json&) { return Numbers{{"diamond", -100}}; }},
        {"a second rename the role cannot pay is refused", 960, "Player", "modifyRoleName", {{"name", "Brisker"}},
         "role_diamond_not_enough", [](const Json&) { return Numbers{}; }},
        {"a star rise paid in gold takes its price", 960, "Equip", "equipStar", {{"equipID", 202}, {"type", 1}},
         "success", [](const Json& data) {
             EXPECT_EQ(data.value("itemID", int64_t{0}), 43001);
             return Numbers{{"gold", -data.value("itemCnt", int64_t{0})}};
         }},
        {"the fifth fight of barrier 104 uses its fights up", 960, "Level", "challengeBarrier", barrier(1, 4),
         "success", [](const Json&) { return Numbers{{"gold", 180}, {"exp", 42}, {"hp", -1}}; }},
        {"its reset takes its diamonds", 960, "Level", "resetBarrier", {{"mapID", 1}, {"sceneID", 4}}, "success",
         [](const Json& data) {
             EXPECT_GT(data.value("diamondExpend", int64_t{0}), 0);
             return Numbers{{"diamond", -data.value("diamondExpend", int64_t{0})}};
         }},
    };

    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    Numbers before = numbersOf(stored());
    for (const Act& act : acts) {
        SCOPED_TRACE(act.what);
        at(act.time);
        const Json reply = send(act.mod, act.act, act.params);
        ASSERT_EQ(reply.value("code", ""), act.code) << reply.dump();
        const Json data = reply.value("data", Json::object());
        const Json state = stored();
        const Numbers after = numbersOf(state);
        EXPECT_EQ(moved(before, after), act.expected(data));
        if (data.contains("roleDB") && std::string(act.code) == "success")
            EXPECT_EQ(withDrops(data["roleDB"], data), state["roleDB"])
                << "the reply's role record and the drops the client credits on top of it make the stored one";
        before = after;
    }
}

// The growth and purchase acts of a role that has played on (level 60, every pet at 60):
// stripped of its gold, diamonds and materials, each act is refused and nothing moves;
// rich in all of them, each takes exactly what its reply names from the stored role and
// gives what it names.
TEST_F(RoleEarningsTest, EachGrowthAndPurchaseTakesItsPriceAndRefusesWhatTheRoleCannotPay) {
    struct Act {
        const char* what;
        const char* mod;
        const char* act;
        Json params;
        const char* refusal;  // the code for the stripped role
    };
    const std::vector<Act> acts = {
        {"an advance", "PetManager", "advanceGrade", {{"petID", 101}, {"others", Json::array()}}, "pet_grade_item"},
        {"a normal culture", "PetManager", "cultureRand", {{"petID", 101}, {"senior", 0}, {"accu", 0}},
         "pet_culture_item"},
        {"a diamond culture", "PetManager", "cultureRand", {{"petID", 101}, {"senior", 1}, {"accu", 0}},
         "pet_culture_item"},
        {"a potential try", "PetManager", "petPotential", {{"petID", 101}}, "item_not_enough"},
        {"an awake item worn", "AwakeItem", "wearAwakeEquip", {{"petID", 102}, {"equipID", 80001}}, "awake_item_not_enough"},
        // The stripped role's lead already wears the item the awakening asks for.
        {"an awakening", "PetManager", "petAwake", {{"petID", 101}}, "role_gold_not_enough"},
        {"a relic refine", "Holy", "holyRefine", {{"holyID", 301}}, "item_not_enough"},
        {"a battle pet's level-up", "BattlePet", "battlePetupgrade", {{"targetID", 401}, {"oneKey", 1}, {"addlevel", 1}},
         "item_not_enough"},
        {"a battle pet's refine", "BattlePet", "battlePetrefine", {{"targetID", 401}, {"item", {{"45134", 2}}}},
         "item_not_enough"},
        {"a battle pet's star", "BattlePet", "battlePetstar", {{"targetID", 401}}, "item_not_enough"},
        // The pet of the new kind takes the old one's place: the count stays.
        {"a transform", "PetSwitch", "petSwitchSwitchPet", {{"PetID", 106}, {"OpponetID", 10011}},
         "role_diamond_not_enough"},
        {"a league shop purchase", "Shop", "shopBuyObject", {{"shopID", 9001}, {"shopNum", 2}}, "role_medal_not_enough"},
    };
    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    // The role as it has played on, written into the world's store beside it.
    auto rewrite = [&](const std::function<void(Json& state)>& change) {
        auto opened = devserver::WorldStore::open(options().dataFile);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->transact([&](devserver::WorldStore::Session& s) {
            auto account = s.accountByName("ann");
            const auto roles = s.rolesOf(account->id);
            const Json before = s.loadRole(account->id, roles[0].gameID).value();
            Json after = before;
            after["roleDB"]["level"] = 60;
            for (auto& [id, pet] : after["petDB"].items()) pet["level"] = 60;
            change(after);
            return s.saveRole(account->id, roles[0].gameID, before, after);
        });
    };
    rewrite([](Json& state) {
        for (const char* field : {"gold", "diamond", "spirit", "medal"}) state["roleDB"][field] = 0;
        for (const char* block : {"itemDB", "awakeItemDB", "battlePetfragmentDB"}) state[block] = Json::object();
        state["petDB"]["101"]["awake"]["wear"] = {80001, 0, 0, 0};
    });
    const Json stripped = stored();
    for (const Act& act : acts) {
        SCOPED_TRACE(act.what);
        EXPECT_EQ(send(act.mod, act.act, act.params).value("code", ""), act.refusal);
        EXPECT_EQ(stored(), stripped);
    }

    rewrite([](Json& state) {
        for (const char* field : {"gold", "diamond", "spirit", "medal"}) state["roleDB"][field] = 10'000'000;
        for (int64_t item : {40531, 40541, 40551, 45071, 45120, 45115, 45116, 45117, 45134})
            state["itemDB"][std::to_string(item)] = 1000;
        state["awakeItemDB"]["80001"] = 10;
        state["battlePetfragmentDB"]["120001"] = 100;
        // An unworn copy of the first relic for its refine.
        state["holyDB"]["399"] = {{"id", 60001}, {"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0}};
    });
    Numbers before = numbersOf(stored());
    for (const Act& act : acts) {
        SCOPED_TRACE(act.what);
        const Json reply = send(act.mod, act.act, act.params);
        ASSERT_EQ(reply.value("code", ""), "success") << reply.dump();
        const Json data = reply.value("data", Json::object());
        const Numbers after = numbersOf(stored());
        const Numbers expected = namedIn(data);
        EXPECT_EQ(moved(before, after), expected) << data.dump();
        EXPECT_FALSE(expected.empty()) << "the reply names no price";
        before = after;
    }

    // The guild: founding it and a donation are paid in the currency the reply names (its
    // `diamond` or `gold`), a purchase in its shop in the member's guild honour. The next
    // day, stripped again, the donation and the purchase are refused.
    struct GuildAct {
        const char* what;
        const char* act;
        Json params;
        const char* currency;  // the reply's field of the currency spent, if any
        const char* refusal;
    };
    Json good;
    const std::vector<GuildAct> guildActs = {
        {"a guild founded", "allianceCreate", {{"name", "Hearth"}, {"symbol", 1}}, "diamond", nullptr},
        {"a donation", "allianceCharge", {{"level", 1}}, "gold", "role_gold_not_enough"},
        {"a guild shop purchase", "allianceShopBuy", Json(), nullptr, "alliance_honor_not_enough"},
    };
    for (const GuildAct& act : guildActs) {
        SCOPED_TRACE(act.what);
        Json params = act.params;
        if (params.is_null()) {
            // The first good of the guild's own shop, for a member who has given much.
            const Json goods = send("Alliance", "allianceShop", {{"shopType", 7}}).value("data", Json()).value("goods", Json());
            ASSERT_TRUE(goods.is_array() && !goods.empty()) << goods.dump();
            good = goods[0];
            params = {{"shopID", good.value("ID", int64_t{0})}, {"shopType", 7}, {"shopNum", 1}};
            rewrite([](Json& state) { state["guildDB"]["memberDB"]["honor"] = 100'000; });
            before = numbersOf(stored());
        }
        const Json reply = send("Alliance", act.act, params);
        ASSERT_EQ(reply.value("code", ""), "success") << reply.dump();
        const Json data = reply.value("data", Json::object());
        const Numbers after = numbersOf(stored());
        Numbers expected = namedIn(data);
        if (act.currency) expected[act.currency] -= data.value(act.currency, int64_t{0});
        EXPECT_EQ(moved(before, after), expected) << data.dump();
        before = after;
    }
    at(86400);
    rewrite([](Json& state) {
        for (const char* field : {"gold", "diamond"}) state["roleDB"][field] = 0;
        state["guildDB"]["memberDB"]["honor"] = 0;
    });
    const Json poor = stored();
    for (const GuildAct& act : guildActs) {
        if (!act.refusal) continue;
        SCOPED_TRACE(act.what);
        const Json params = act.params.is_null()
                                ? Json{{"shopID", good.value("ID", int64_t{0})}, {"shopType", 7}, {"shopNum", 1}}
                                : act.params;
        EXPECT_EQ(send("Alliance", act.act, params).value("code", ""), act.refusal);
        EXPECT_EQ(stored(), poor);
    }
}

// An arena fight's result costs its energy (the control value `arena_challenge_mp`, 2),
// won or lost, and pays nothing: no table names an arena fight's gains. With less energy
// than that the result is refused and nothing moves.
// A fight that costs 2 energy (the sample's control value), won or lost, answered with the
// role record after the cost, until the energy is spent; then refused with nothing changed.
void RoleEarningsTest::expectPaidFights(const char* mod, const char* act, Json fight) {
    RoleEarningsTest& t = *this;
    t.at(0);
    ASSERT_EQ(t.send("Player", "roleInfo")["code"], "success");
    fight["checkList"] = barrier(0, 0)["checkList"];
    Numbers before = numbersOf(t.stored());
    const int64_t had = before["mp"];
    for (int win : {1, 0}) {
        SCOPED_TRACE(win ? "a win" : "a loss");
        fight["battleResult"] = win;
        fight["win"] = win;
        const Json reply = t.send(mod, act, fight);
        ASSERT_EQ(reply.value("code", ""), "success") << reply.dump();
        const Numbers after = numbersOf(t.stored());
        EXPECT_EQ(moved(before, after), (Numbers{{"mp", -2}}));
        EXPECT_EQ(reply["data"]["roleDB"], t.stored()["roleDB"]);
        before = after;
    }
    for (int64_t left = had - 4; left >= 2; left -= 2) ASSERT_EQ(t.send(mod, act, fight).value("code", ""), "success");
    const Json spent = t.stored();
    EXPECT_LT(spent["roleDB"]["mp"].get<int64_t>(), 2);
    EXPECT_EQ(t.send(mod, act, fight).value("code", ""), "role_mp_not_enough");
    EXPECT_EQ(t.stored(), spent);
}

// The world reckons no power of its own: the fight point the client reports with a fight's
// result is the role's power from then on, the one the arena and the sacred rooms show
// of it. A refused result leaves it as it was.
TEST_F(RoleEarningsTest, TheFightPointAFightReportsIsTheRolesPower) {
    EXPECT_FALSE(stored()["roleDB"].contains("fight")) << "no fight reported yet";
    Json win = barrier(1, 4);
    win["checkFP"] = 15253;
    ASSERT_EQ(send("Level", "challengeBarrier", win).value("code", ""), "success");
    EXPECT_EQ(stored()["roleDB"].value("fight", 0), 15253);

    Json refused = barrier(1, 4);
    refused["checkFP"] = 99;
    refused.erase("checkList");
    EXPECT_EQ(send("Level", "challengeBarrier", refused).value("code", ""), "common_game_praram");
    EXPECT_EQ(stored()["roleDB"].value("fight", 0), 15253) << "a refused result reports nothing";

    Json again = barrier(1, 4);
    again["checkFP"] = 16000;
    ASSERT_EQ(send("Level", "challengeBarrier", again).value("code", ""), "success");
    EXPECT_EQ(stored()["roleDB"].value("fight", 0), 16000) << "the latest fight's power";
}

TEST_F(RoleEarningsTest, AnArenaFightCostsItsEnergyWonOrLost) {
    expectPaidFights("Arena", "arenaChallenge",
                     {{"battleReport", "ArenaChallenge"}, {"opponentID", 1999}, {"checkFP", 1200}});
}

TEST_F(RoleEarningsTest, ARelicRobberysFightCostsItsEnergyWonOrLost) {
    expectPaidFights("Holy", "robHoly", {{"opponentID", 9}, {"fragmentID", 70011}, {"mopup", 0}, {"checkFP", 1200}});
}

// A tutorial step that ends on a gift (a dialogue with reward) gives its object once, when
// the world first hears the step: from "finishStep" or from the `guide` a request carries.
// The reply names the gift as its `guideEvent`; a step without a gift, or one heard again,
// gives nothing.
TEST_F(RoleEarningsTest, ATutorialGiftIsGivenOnceWhenTheWorldFirstHearsItsStep) {
    struct Case {
        const char* what;
        int64_t step;
        bool carried;  // the step rides on another act's `guide`, else "finishStep" names it
        Numbers gift;
    };
    const std::vector<Case> cases = {
        {"the level-6 gift, reported by finishStep", 1106, false, {{"itemDB/40531", 1}}},
        {"the same step again", 1106, false, {}},
        {"the same step carried by another act", 1106, true, {}},
        {"the new pet's gift, carried by another act", 1701, true, {{"itemDB/40531", 1}}},
        {"a step without a gift", 1007, false, {}},
    };
    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    Numbers before = numbersOf(stored());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json reply;
        if (c.carried) {
            const Json params = {{"mod", "HandUp"}, {"act", "offlineAward"}};
            reply = world.fetch(world.signedGameUrl(params.dump(), ann) + "&guide=" + std::to_string(c.step));
        } else {
            reply = send("Guide", "finishStep", {{"guide", c.step}});
        }
        ASSERT_EQ(reply.value("code", ""), "success") << reply.dump();
        const Json data = reply.value("data", Json::object());
        const Numbers after = numbersOf(stored());
        EXPECT_EQ(moved(before, after), c.gift);
        if (c.gift.empty())
            EXPECT_FALSE(data.contains("guideEvent")) << data.dump();
        else
            EXPECT_EQ(data.value("guideEvent", Json()), Json::array({{{"objectID", 40531}, {"objectCount", 1}}}));
        before = after;
    }
}

// A win pays from its barrier's row: a barrier the world has no row for, or one the role
// has too little stamina for, is refused and changes nothing.
TEST_F(RoleEarningsTest, ABarrierWithoutARowOrWithoutStaminaIsRefused) {
    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    const Json start = stored();
    EXPECT_EQ(send("Level", "challengeBarrier", barrier(9, 9))["code"], "common_game_praram");
    EXPECT_EQ(stored(), start);

    // Every win costs its stamina until the role has too little for the next one.
    Json reply;
    for (int i = 0; i < 500; ++i) {
        reply = send("Level", "challengeBarrier", barrier(1, 1));
        if (reply.value("code", "") != "success") break;
    }
    EXPECT_EQ(reply.value("code", ""), "role_hp_not_enough");
    const Json spent = stored();
    EXPECT_EQ(spent["roleDB"]["hp"], 0);
    EXPECT_EQ(send("Level", "challengeBarrier", barrier(1, 1))["code"], "role_hp_not_enough");
    EXPECT_EQ(stored(), spent);
}

// The idle battle pays only from this login's offline award on: the time between a
// login and its award, and the time before the last login's end, earn nothing.
// The level the idle ticks raise is named by the next idle reply, whichever act settled
// the ticks: here the heartbeat's award centre pays them, and the client's sync, sent when
// its own count reached the level, names it for the tutorial.
TEST_F(RoleEarningsTest, TheLevelTheIdleTicksRaiseIsNamedByTheNextIdleReply) {
    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    ASSERT_EQ(send("HandUp", "offlineAward")["code"], "success");
    at(480);  // eight ticks of 210 exp: 120 + 1680 = 1800, level 6
    ASSERT_EQ(send("AwardCenter", "awardCenter")["code"], "success");
    EXPECT_EQ(stored()["roleDB"]["level"], 6);
    const Json sync = send("HandUp", "onlineSyncAward");
    ASSERT_EQ(sync["code"], "success");
    EXPECT_EQ(sync["data"].value("levelEvent", Json()), Json::array({{{"level", 6}, {"hp", 11}, {"mp", 5}}}));
    at(540);
    EXPECT_FALSE(send("HandUp", "onlineSyncAward")["data"].contains("levelEvent")) << "named twice";
}

TEST_F(RoleEarningsTest, TheIdleBattlePaysFromTheLoginsOfflineAwardOn) {
    at(0);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    ASSERT_EQ(send("HandUp", "offlineAward")["code"], "success");
    at(185);
    ASSERT_EQ(send("HandUp", "onlineSyncAward")["code"], "success");
    EXPECT_EQ(stored()["roleDB"]["gold"], 5000 + 3 * 480) << "three whole ticks of barrier 103";

    at(3600);
    ASSERT_EQ(send("Player", "roleInfo")["code"], "success");
    EXPECT_EQ(stored()["roleDB"]["gold"], 5000 + 3 * 480) << "a new login ends the idle battle";
    at(4000);
    EXPECT_EQ(send("HandUp", "onlineSyncAward")["code"], "handup_not_started");
    ASSERT_EQ(send("HandUp", "offlineAward")["code"], "success");
    at(4120);
    ASSERT_EQ(send("HandUp", "onlineSyncAward")["code"], "success");
    EXPECT_EQ(stored()["roleDB"]["gold"], 5000 + 5 * 480);
}

}  // namespace
