// The sample world seats pets and dresses them: each answer in its shape, the world kept
// consistent from one request to the next (one wearer per piece, gear handed over with the
// team position, gold spent on the levels raised), each refusal leaving the world as it was,
// and the account's next role reply carrying what changed.
//
// The sample role (level 5, 5000 gold): team pets 101, 102, 103 on cells 3, 7 and 9, ally
// 105, free pets 106 to 108; pet 101 wears pieces 201 (type 1, level 5), 204 (type 2, level
// 4), 205 and 206 (types 3 and 4, level 3) and relic 301; pieces 202, 203, 207 and 208 and
// relics 302 and 303 (all relics of type 1) are free.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "platform/net/HttpRequest.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

using namespace platform;
using devserver::DevServer;
using platform::test::DevServerFixture;

namespace {

class DevServerTeam : public ::testing::Test {
protected:
    DevServerTeam() : world(DevServerFixture::sampleWorld()) { ann = world.server().logIn("ann"); }

    // One request of the account under its module, pumped until answered: the whole reply.
    Json send(const std::string& mod, const std::string& act, Json params, const std::string& uuid = "") {
        params["mod"] = mod;
        params["act"] = act;
        auto request = HttpRequest::create(world.signedGameUrl(params.dump(), uuid.empty() ? ann : uuid));
        auto body = std::make_shared<std::string>();
        auto ended = std::make_shared<bool>(false);
        request->setListener([body, ended](HttpEvent, const HttpResponse& response) {
            *body = response.body;
            *ended = true;
        });
        EXPECT_TRUE(request->start());
        EXPECT_TRUE(world.pumpUntil([&] { return *ended; })) << params.dump();
        return Json::parse(*body, nullptr, false);
    }
    Json pets(const std::string& act, Json params) { return send("PetManager", act, std::move(params)); }
    Json equip(const std::string& act, Json params) { return send("Equip", act, std::move(params)); }
    Json holy(const std::string& act, Json params) { return send("Holy", act, std::move(params)); }
    Json role(const std::string& uuid = "") { return send("Player", "roleInfo", {{"device_id", "d"}}, uuid)["data"]; }

    static std::string code(const Json& reply) { return reply.value("code", ""); }
    static int64_t owner(const Json& roleData, const char* collection, const char* id) {
        return roleData[collection][id]["owner"].get<int64_t>();
    }

    DevServerFixture world;
    std::string ann;
};

TEST_F(DevServerTeam, JoiningTheTeamTakesTheFirstFreePositionOrHandsTheGearOfTheReplacedPet) {
    Json joined = pets("joinFormation", {{"petID", 106}, {"slot", 4}, {"formation_p", 12}});
    ASSERT_EQ(code(joined), "success") << joined.dump();
    EXPECT_EQ(joined["data"]["petID"], 106);
    EXPECT_EQ(joined["data"]["petData"]["formation"], 4);
    EXPECT_EQ(joined["data"]["petData"]["formation_p"], 12);
    EXPECT_EQ(joined["data"]["origID"], 0);

    // Pet 107 replaces pet 101 at position 1 and gets what 101 wore.
    Json replaced = pets("joinFormation", {{"petID", 107}, {"slot", 1}, {"formation_p", 3}});
    ASSERT_EQ(code(replaced), "success") << replaced.dump();
    EXPECT_EQ(replaced["data"]["origID"], 101);
    EXPECT_EQ(replaced["data"]["origData"]["formation"], 0);
    EXPECT_EQ(replaced["data"]["origData"]["formation_p"], 0);
    Json after = role();
    for (const char* piece : {"201", "204", "205", "206"}) EXPECT_EQ(owner(after, "equipDB", piece), 107) << piece;
    EXPECT_EQ(owner(after, "holyDB", "301"), 107);
    EXPECT_EQ(after["petDB"]["106"]["formation"], 4) << "the role reply carries the team as it stands";

    // Another account's world is its own.
    EXPECT_EQ(owner(role(world.server().logIn("bob")), "equipDB", "201"), 101);
}

TEST_F(DevServerTeam, EachRefusalLeavesTheWorldAsItWas) {
    const Json before = role();
    struct Case {
        const char* mod;
        const char* act;
        Json params;
        const char* code;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"PetManager", "joinFormation", {{"petID", 999}, {"slot", 4}, {"formation_p", 12}}, "common_game_praram", "a pet not owned"},
        {"PetManager", "joinFormation", {{"petID", 102}, {"slot", 4}, {"formation_p", 12}}, "common_game_praram", "already in the team"},
        {"PetManager", "joinFormation", {{"petID", 106}, {"slot", 5}, {"formation_p", 12}}, "common_game_praram", "a gap before slot 5"},
        {"PetManager", "joinFormation", {{"petID", 106}, {"slot", 4}, {"formation_p", 7}}, "common_game_praram", "cell 7 is pet 102's"},
        {"PetManager", "joinFormation", {{"petID", 106}, {"slot", 4}, {"formation_p", 21}}, "common_game_praram", "no cell 21"},
        {"PetManager", "joinFormation", {{"petID", "x"}, {"slot", 4}, {"formation_p", 12}}, "common_game_praram", "a bad id"},
        {"PetManager", "joinAlly", {{"petID", 101}, {"slot", 2}}, "common_game_praram", "a team pet is no ally"},
        {"PetManager", "joinAlly", {{"petID", 106}, {"slot", 9}}, "common_game_praram", "eight ally slots"},
        {"PetManager", "leaveAlly", {{"petID", 106}}, "common_game_praram", "not an ally"},
        {"Equip", "useEquip", {{"equipID", 999}, {"petID", 101}}, "common_game_praram", "a piece not owned"},
        {"Equip", "useEquip", {{"equipID", 202}, {"petID", 106}}, "common_game_praram", "a pet not in the team"},
        {"Equip", "useEquip", {{"equipID", 202}, {"petID", 999}}, "common_game_praram", "a pet not owned"},
        {"Equip", "takeOffEquip", {{"equipID", 202}}, "common_game_praram", "nobody wears it"},
        {"Equip", "takeOffEquip", {{"equipID", 0}}, "common_game_praram", "a bad id"},
        {"Holy", "useHoly", {{"holyID", 399}, {"petID", 101}}, "common_game_praram", "a relic not owned"},
        {"Holy", "useHoly", {{"holyID", 302}, {"petID", 105}}, "common_game_praram", "an ally is not in the team"},
        {"Holy", "takeOffHoly", {{"holyID", 302}}, "common_game_praram", "nobody wears it"},
        {"Equip", "equipOneKeyEnhance", {{"equipIDs", "204,999"}}, "common_game_praram", "one piece not owned"},
        {"Equip", "equipOneKeyEnhance", {{"equipIDs", "204,204"}}, "common_game_praram", "a piece twice"},
        {"Equip", "equipOneKeyEnhance", {{"equipIDs", ""}}, "common_game_praram", "no piece"},
        {"Equip", "equipOneKeyEnhance", {{"equipIDs", Json::array({204})}}, "common_game_praram", "not a text"},
    };
    for (const auto& c : cases) EXPECT_EQ(code(send(c.mod, c.act, c.params)), c.code) << c.why;
    EXPECT_EQ(role(), before);
}

TEST_F(DevServerTeam, AllyPositionsMoveAndFree) {
    Json joined = pets("joinAlly", {{"petID", 106}, {"slot", 1}});
    ASSERT_EQ(code(joined), "success") << joined.dump();
    EXPECT_EQ(joined["data"], (Json{{"petID", 106}, {"origID", 105}})) << "105 held slot 1";
    EXPECT_EQ(role()["petDB"]["105"]["ally"], 0);

    Json left = pets("leaveAlly", {{"petID", 106}});
    EXPECT_EQ(left["data"], (Json{{"petID", 106}}));
    EXPECT_EQ(role()["petDB"]["106"]["ally"], 0);
}

TEST_F(DevServerTeam, APieceIsWornByOnePetAndTakingItOffFreesIt) {
    // Piece 207 (type 1) replaces 201 on pet 101.
    Json worn = equip("useEquip", {{"equipID", 207}, {"petID", 101}});
    ASSERT_EQ(code(worn), "success") << worn.dump();
    EXPECT_EQ(worn["data"]["petID"], 101);
    EXPECT_EQ(worn["data"]["origEquipID"], 201);
    EXPECT_EQ(worn["data"]["newEquipID"], 207);
    EXPECT_EQ(worn["data"]["petData"]["id"], 10001);
    // Pet 102 takes 207 from pet 101: one wearer only.
    Json moved = equip("useEquip", {{"equipID", 207}, {"petID", 102}});
    EXPECT_EQ(moved["data"]["origEquipID"], 0);
    Json now = role();
    EXPECT_EQ(owner(now, "equipDB", "201"), 0);
    EXPECT_EQ(owner(now, "equipDB", "207"), 102);

    EXPECT_EQ(code(equip("takeOffEquip", {{"equipID", 207}})), "success");
    EXPECT_EQ(owner(role(), "equipDB", "207"), 0);
    EXPECT_EQ(code(equip("takeOffEquip", {{"equipID", 207}})), "common_game_praram") << "already free";

    // Relic 302 is of the type of 301, which comes off.
    Json relic = holy("useHoly", {{"holyID", 302}, {"petID", 101}});
    ASSERT_EQ(code(relic), "success") << relic.dump();
    EXPECT_EQ(relic["data"], (Json{{"petID", 101}, {"origHolyID", 301}, {"holyID", 302}}));
    now = role();
    EXPECT_EQ(owner(now, "holyDB", "301"), 0);
    EXPECT_EQ(owner(now, "holyDB", "302"), 101);
    EXPECT_EQ(code(holy("takeOffHoly", {{"holyID", 301}})), "common_game_praram") << "already free";
    EXPECT_EQ(code(holy("takeOffHoly", {{"holyID", 302}})), "success");
    EXPECT_EQ(owner(role(), "holyDB", "302"), 0);
}

TEST_F(DevServerTeam, OneKeyEnhanceSpendsTheGoldOfEachLevelUpToTheRoleLevel) {
    // Level 4 to 5 costs 750 (quality 4); levels 3 to 5 cost 600 and 750; 201 is at the role level.
    Json enhanced = equip("equipOneKeyEnhance", {{"equipIDs", "201,204,205"}});
    ASSERT_EQ(code(enhanced), "success") << enhanced.dump();
    const Json& data = enhanced["data"];
    EXPECT_EQ(data["equipIDs"], Json::array({201, 204, 205}));
    EXPECT_EQ(data["goldArrs"], (Json{{"204", {750}}, {"205", {600, 750}}})) << "nothing for the piece at the cap";
    EXPECT_EQ(data["equipDatas"]["201"]["enhance"], 5);
    EXPECT_EQ(data["equipDatas"]["204"], (Json{{"id", 30002}, {"enhance", 5}, {"feeds", Json::object()}}));
    EXPECT_EQ(data["equipDatas"]["205"]["enhance"], 5);
    Json now = role();
    EXPECT_EQ(now["roleDB"]["gold"], 5000 - 2100);
    EXPECT_EQ(now["equipDB"]["205"]["enhance"], 5);

    // Everything at the role level: nothing enhanced, nothing spent.
    Json again = equip("equipOneKeyEnhance", {{"equipIDs", "201,204"}});
    ASSERT_EQ(code(again), "success");
    EXPECT_TRUE(again["data"]["goldArrs"].empty());
    EXPECT_EQ(role()["roleDB"]["gold"], 2900);
}

TEST_F(DevServerTeam, OneKeyEnhanceStopsWhereTheGoldEndsAndRefusesWhenItPaysForNothing) {
    // From 5000 gold, piece 202 (quality 2) rises from level 1 to 5 for 4200, piece 203
    // (quality 3) to level 2 for 400, and the 600 of piece 208's next level are not left.
    Json enhanced = equip("equipOneKeyEnhance", {{"equipIDs", "202,203,208"}});
    ASSERT_EQ(code(enhanced), "success") << enhanced.dump();
    EXPECT_EQ(enhanced["data"]["goldArrs"], (Json{{"202", {600, 900, 1200, 1500}}, {"203", {400}}}));
    EXPECT_EQ(enhanced["data"]["equipDatas"]["203"]["enhance"], 2);
    EXPECT_EQ(enhanced["data"]["equipDatas"]["208"]["enhance"], 1);
    EXPECT_EQ(role()["roleDB"]["gold"], 400);
    EXPECT_EQ(code(equip("equipOneKeyEnhance", {{"equipIDs", "208"}})), "role_gold_not_enough");
    EXPECT_EQ(role()["roleDB"]["gold"], 400);
}

}  // namespace
