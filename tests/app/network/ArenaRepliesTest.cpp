// The arena's replies of the server link, each answered with a recorded reply in the
// sample world: the list and the top list reach the arena manager; a challenge's result
// applies its first card only when it has one, always replaces the role, reaches the
// battle flow and sets the hub's shop flag from the reply (0 when absent); a sweep
// applies every card of every fight, then the red point, then "ArenaMopup".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "managers/ArenaManager.h"
#include "managers/ItemManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ModelBinding.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"
#include "support/TempDir.h"

namespace {

class ArenaRepliesTest : public ServerLinkFixture {
protected:
    ArenaRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_arenaManager, &g_riskManager,
                           &g_shopManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        for (const std::string name : {CITY_MSG::RED_POINT, "ArenaMopup"})
            listening.push_back(g_gameContext->addEvt(name, [this, name](Json& e) {
                std::string seenName = name;
                if (name == CITY_MSG::RED_POINT) seenName += ":" + std::to_string(e.value("sysID", 0));
                seen.push_back(seenName + "@" + std::to_string(held()));
            }));
    }
    ~ArenaRepliesTest() override {
        listening.clear();
        ModelBinding::uninstall();
    }

    Heard answer(const std::string& key, const std::string& act, const Json& data) {
        return answered(key, act, Reply::success(data));
    }
    Json roleWithLevel(int64_t level) const {
        Json role = g_selfModel->getRoleVo();
        role["level"] = level;
        return role;
    }
    // The cards are counted in the bag (the role record the reply carries replaces gold).
    static Json card(int64_t n) { return {{"objectID", kCard}, {"objectCount", n}}; }
    static int64_t held() {
        auto item = g_itemManager ? g_itemManager->getItem(kCard) : nullptr;
        return item ? item->getCount() : 0;
    }
    static constexpr int64_t kCard = 40531;

    std::vector<platform::Registration> listening;
    std::vector<std::string> seen;
};

TEST_F(ArenaRepliesTest, TheListAndTheTopListReachTheManager) {
    const int64_t self = g_selfModel->getRoleID();
    Heard list = answer("GetArenaData", "getArenaData",
                        {{"rank", 20},
                         {"topRank", 15},
                         {"frontN", {{"9001", {{"rank", 12}}}}},
                         {"hots", {{"9001", {{"name", "Pike"}}}, {std::to_string(self), {{"name", "Me"}}}}}});
    ASSERT_EQ(list.replies, 1);
    EXPECT_TRUE(list.result.is_null());
    EXPECT_EQ(g_arenaManager->getRank(), 20);
    EXPECT_EQ(g_arenaManager->getTopRank(), 15);
    const auto players = g_arenaManager->getArenaPlayers();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].name, "Pike");
    EXPECT_EQ(players[0].type, ArenaPlayer::ArenaChallenge);
    EXPECT_EQ(players[1].type, ArenaPlayer::ArenaSelf);

    Heard top = answer("ArenaGetRank", "arenaGetRank", {{"topn", {{{"roleID", 9001}, {"rank", 1}, {"name", "Pike"}}}}});
    ASSERT_EQ(top.replies, 1);
    ASSERT_TRUE(g_arenaManager->getTopRankList());
    EXPECT_EQ(g_arenaManager->getTopRankList()->at(0).name, "Pike");
}

TEST_F(ArenaRepliesTest, AChallengeAppliesItsFirstCardAndAlwaysReplacesTheRole) {
    struct Case {
        const char* name;
        Json extra;
        int64_t gained;
        int64_t shopFlag;
    };
    const Case cases[] = {
        {"no card drop", {{"arenaReward", 1}}, 0, 1},
        {"first card of the first list", {{"cardDrop", {{card(300), card(50)}, {card(7)}}}}, 300, 0},
    };
    int64_t level = 41;
    for (const auto& c : cases) {
        g_riskManager->_arenaReward = 5;
        Json data = {{"arenaDB", {{"rank", 12}}}, {"roleDB", roleWithLevel(level)}};
        data.update(c.extra);
        const int64_t before = held();
        seen.clear();
        Heard fight = answer("ArenaChallenge", "arenaChallenge", data);
        ASSERT_EQ(fight.replies, 1) << c.name;
        EXPECT_EQ(fight.result, data) << c.name << ": the battle flow hears the whole reply";
        EXPECT_EQ(g_selfModel->getLevel(), level) << c.name;
        EXPECT_EQ(held(), before + c.gained) << c.name;
        EXPECT_EQ(g_riskManager->_arenaReward, c.shopFlag) << c.name;
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].rfind(std::string(CITY_MSG::RED_POINT) + ":900", 0), 0u) << c.name;
        ++level;
    }
}

// Five fights, one without cards: every card counted before the red point, the red point
// before "ArenaMopup"; an empty sweep still replaces the role and tells the dialog.
TEST_F(ArenaRepliesTest, ASweepAppliesEveryCardThenTheRedPointThenTheEvent) {
    const int64_t before = held();
    Json awards = Json::array();
    for (int i = 1; i <= 4; ++i) awards.push_back({{"cardDrop", {{card(10 * i), card(1)}}}});
    awards.push_back({{"exp", 5}});
    const Json data = {{"awardArray", awards}, {"roleDB", roleWithLevel(44)}};
    Heard sweep = answer("ArenaMopup", "arenaMopup", data);
    ASSERT_EQ(sweep.replies, 1);
    EXPECT_EQ(sweep.result, data);
    const int64_t after = before + 10 + 20 + 30 + 40 + 4;
    EXPECT_EQ(held(), after);
    EXPECT_EQ(g_selfModel->getLevel(), 44);
    const std::string tail = "@" + std::to_string(after);
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(CITY_MSG::RED_POINT) + ":900" + tail, "ArenaMopup" + tail}));

    seen.clear();
    Heard empty = answer("ArenaMopup", "arenaMopup", {{"awardArray", Json::array()}, {"roleDB", roleWithLevel(45)}});
    ASSERT_EQ(empty.replies, 1);
    EXPECT_EQ(g_selfModel->getLevel(), 45);
    EXPECT_EQ(seen.size(), 2u);
}


// A query keeps the goods under its shop type and the bought counts; a purchase adds to
// its good's count, takes the price, and sets the hub's flags from the reply: one
// without `arenaReward` clears the arena shop's flag.
TEST_F(ArenaRepliesTest, TheShopKeepsItsGoodsAndAPurchaseSetsTheHubsFlags) {
    world.server().onAct("shopQuery", [](const Json&, const devserver::Request&) {
        return Reply::success(Json{{"goods", {{{"ID", 11}}, {{"ID", 12}}}}, {"shopDB", {{"11", 2}}}});
    });
    Heard query;
    send("ShopQuery", query, {{"shopType", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return query.replies + query.failures > 0; }));
    ASSERT_EQ(query.replies, 1);
    EXPECT_EQ(query.result, 1);
    EXPECT_EQ(g_shopManager->getValue("1").size(), 2u);
    EXPECT_EQ(g_shopManager->getShopItemBuyTimes(11), 2);

    struct Case {
        const char* name;
        Json flags;
        int64_t arena, expedition;
    };
    const Case cases[] = {
        {"flags sent", {{"arenaReward", 1}, {"expeditionReward", 1}}, 1, 1},
        {"flags absent", Json::object(), 0, 0},
    };
    int64_t bought = 2;
    for (const auto& c : cases) {
        Json data = {{"shopID", 11}, {"shopNum", 3}, {"objectExpend", {{"43001", 100}}}};
        data.update(c.flags);
        g_riskManager->_arenaReward = 7;
        g_riskManager->_expeditionReward = 7;
        const int64_t gold = g_selfModel->getGold();
        seen.clear();
        Heard buy = answer("ShopBuyObject", "shopBuyObject", data);
        ASSERT_EQ(buy.replies, 1) << c.name;
        EXPECT_EQ(buy.result, data) << c.name;
        bought += 3;
        EXPECT_EQ(g_shopManager->getShopItemBuyTimes(11), bought) << c.name;
        EXPECT_EQ(g_selfModel->getGold(), gold - 100) << c.name;
        EXPECT_EQ(g_riskManager->_arenaReward, c.arena) << c.name;
        EXPECT_EQ(g_riskManager->_expeditionReward, c.expedition) << c.name;
        ASSERT_EQ(seen.size(), 1u) << c.name;
    }
}
}  // namespace

namespace {

// The world's own arena: a role of level 40 standing at place 15 (best 12) of the robots'
// ladder, so the list holds one place exactly ten above him (5, in the first ten and
// just above) and one eleven above (4, in the first ten only).
struct ArenaWorld {
    platform::test::TempDir dir;
    ArenaWorld() {
        const std::string from = platform::test::sourceFolder() + "tools/devserver/world";
        std::filesystem::copy(from, dir.path() + "world", std::filesystem::copy_options::recursive);
        const std::string file = dir.path() + "world/acts/roleInfo.json";
        platform::Json role = platform::Json::parse(platform::test::TempDir::read(file));
        role["data"]["roleDB"]["level"] = 40;
        role["data"]["arenaDB"] = {{"rank", 15}, {"topRank", 12}};
        dir.write("world/acts/roleInfo.json", role.dump());
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options options;
        options.worldDir = dir.path() + "world";
        return options;
    }
};

class ArenaWorldTest : private ArenaWorld, public ServerLinkFixture {
protected:
    ArenaWorldTest() : ArenaWorld(), ServerLinkFixture(options()) {
        singletons.create({&g_arenaManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~ArenaWorldTest() override { ModelBinding::uninstall(); }
    Heard ask(const std::string& key) {
        Heard heard;
        send(key, heard);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
};

TEST_F(ArenaWorldTest, TheLadderAroundThePlayerGivesEachKind) {
    ASSERT_EQ(ask("GetArenaData").replies, 1);
    EXPECT_EQ(g_arenaManager->getRank(), 15);
    EXPECT_EQ(g_arenaManager->getTopRank(), 12);
    std::map<int64_t, int> kinds;
    for (const auto& p : g_arenaManager->getArenaPlayers()) kinds[p.rank] = p.type;
    EXPECT_EQ(kinds.size(), 10u + 4u + 1u + 3u);  // 1-10, 11-14, self, 16-18
    EXPECT_EQ(kinds[4], ArenaPlayer::ArenaTop);
    EXPECT_EQ(kinds[5], ArenaPlayer::ArenaChallenge);
    EXPECT_EQ(kinds[14], ArenaPlayer::ArenaChallenge);
    EXPECT_EQ(kinds[15], ArenaPlayer::ArenaSelf);
    EXPECT_EQ(kinds[18], ArenaPlayer::ArenaLoser);

    ASSERT_EQ(ask("ArenaGetRank").replies, 1);
    ASSERT_TRUE(g_arenaManager->getTopRankList());
    const auto& top = *g_arenaManager->getTopRankList();
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(top[14].userid, g_selfModel->getRoleID());
    EXPECT_EQ(top[0].rank, 1);
}

// Five reward fights cost 2 energy each (the sample role holds 10): honour for each, a
// card of gold for all but the third; one above the player, or a sixth fight, is refused.
TEST_F(ArenaWorldTest, ASweepOfFivePaysEachFightAndSpendsTheEnergy) {
    ASSERT_EQ(ask("GetArenaData").replies, 1);
    const int64_t gold = g_selfModel->getGold();
    const int64_t honor = g_selfModel->getHonor();
    struct Case {
        const char* name;
        Json params;
        bool paid;
    };
    const Case cases[] = {
        {"above the player", {{"num", 5}, {"opponentID", 14}}, false},
        {"six fights", {{"num", 6}, {"opponentID", 18}}, false},
        {"five below", {{"num", 5}, {"opponentID", 18}}, true},
        {"no energy left", {{"num", 1}, {"opponentID", 18}}, false},
    };
    for (const auto& c : cases) {
        Heard heard;
        send("ArenaMopup", heard, c.params);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << c.name;
        EXPECT_EQ(heard.replies, c.paid ? 1 : 0) << c.name;
        if (!c.paid) continue;
        const Json& awards = heard.result["awardArray"];
        ASSERT_EQ(awards.size(), 5u);
        EXPECT_FALSE(awards[2].contains("cardDrop"));
        EXPECT_TRUE(awards[4].contains("cardDrop"));
    }
    EXPECT_EQ(g_selfModel->getGold(), gold + 4 * 500);
    EXPECT_EQ(g_selfModel->getHonor(), honor + 5 * 20);
    EXPECT_EQ(g_selfModel->getRoleVo()["mp"], 0);
}

// The world tells another player's team for any place of its ladder: a robot near the top
// with three fighting pets on battle cells and one on the bench, gear and relics on the
// first and a battle pet allied to the second; one deep in the ladder below the battle
// pets' level; nothing off the ladder.
TEST_F(ArenaWorldTest, TheLaddersRobotsShowTheirTeams) {
    auto detail = [this](const Json& target) {
        Heard heard;
        send("QueryRoleDetailInfo", heard, {{"targetID", target}});
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
        return heard;
    };
    const Heard top = detail(3);
    ASSERT_EQ(top.replies, 1);
    const Json& data = top.result;
    EXPECT_EQ(data["baseInfo"]["roleID"], 3);
    EXPECT_EQ(data["baseInfo"]["name"], "Robot 3");
    // A fighting pet stands on a battle cell with its attributes; the bench pet waits.
    int fighting = 0;
    for (const auto& [key, pet] : data["pet"].items()) {
        if (pet.value("formation", 0) == 0) {
            EXPECT_GT(pet.value("wait_for_battle", 0), 0) << key;
            continue;
        }
        ++fighting;
        EXPECT_GE(pet.value("formation_p", 0), 1) << key;
        EXPECT_LE(pet.value("formation_p", 0), 20) << key;
        EXPECT_EQ(pet.value("wait_for_battle", -1), 0) << key;
        EXPECT_GT(pet["attr"].value("hpValue", 0), 0) << key;
        EXPECT_GT(pet["attr"].value("atkValue", 0), 0) << key;
    }
    EXPECT_EQ(fighting, 3);
    EXPECT_EQ(data["equip"].size(), 4u);
    EXPECT_EQ(data["holy"].size(), 2u);
    ASSERT_TRUE(data["battlePet"].is_object()) << "battle pets keyed by their record id";
    ASSERT_EQ(data["battlePet"].size(), 1u);
    const Json& battlePet = data["battlePet"].begin().value();
    EXPECT_EQ(battlePet["formation"], 100);
    EXPECT_EQ(data["battlePet"].begin().key(), std::to_string(battlePet["battle_pet_id"].get<int64_t>()));
    EXPECT_TRUE(data["pet"].contains(std::to_string(battlePet["ally"].get<int64_t>())))
        << "the ally is a pet's record id";

    const Heard deep = detail("1900");
    ASSERT_EQ(deep.replies, 1) << "an id sent as text";
    EXPECT_LT(deep.result["baseInfo"]["lvl"].get<int64_t>(), 30);

    EXPECT_EQ(detail(2001).failures, 1);
}

// The sample role is level 5, below the arena's opening level 10.
TEST_F(ArenaRepliesTest, TheWorldRefusesTheArenaBelowItsLevel) {
    for (const char* key : {"GetArenaData", "ArenaGetRank"}) {
        Heard heard;
        send(key, heard);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        EXPECT_EQ(heard.replies, 0) << key;
        EXPECT_EQ(received(std::string(key) == "GetArenaData" ? "getArenaData" : "arenaGetRank"), 1u) << key;
    }
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
}

}  // namespace
