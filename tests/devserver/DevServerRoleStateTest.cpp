// The sample world's acts change the role they are sent for, and the next replies say so:
// draws spend diamonds and add the drawn pets, summoning spends stones, growth changes the
// asked pet only, purchases keep what they bought, and an act the role cannot pay for
// changes nothing.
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

Json send(DevServerFixture& world, const std::string& uuid, const std::string& mod, const std::string& act,
          Json params = Json::object()) {
    params["mod"] = mod;
    params["act"] = act;
    return world.sendSigned(params, uuid);
}

Json role(DevServerFixture& world, const std::string& uuid) {
    return send(world, uuid, "Player", "roleInfo")["data"];
}

TEST(DevServerRoleState, DrawsAndSummoningSpendWhatTheyCostAndAddThePets) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const Json start = role(world, ann);
    ASSERT_EQ(start["roleDB"]["diamond"], 200);
    ASSERT_EQ(start["petDB"].size(), 8u);

    // A senior draw costs the price of its place in the cycle: the first 100 diamonds is
    // paid, the second's 110 are more than the 100 left.
    Json drawn = send(world, ann, "DrawManager", "drawSenior", {{"campID", 1}});
    ASSERT_EQ(drawn["code"], "success");
    const Json& drop = drawn["data"]["dropData"][0];
    const Json pets = role(world, ann)["petDB"];
    const std::string id = std::to_string(drop["petID"].get<int64_t>());
    ASSERT_TRUE(pets.contains(id)) << id;
    EXPECT_EQ(pets[id]["id"], drop["objectID"]);
    EXPECT_EQ(pets[id]["level"], 1);
    EXPECT_EQ(send(world, ann, "DrawManager", "drawSenior", {{"campID", 1}})["code"], "role_diamond_not_enough");
    Json after = role(world, ann);
    EXPECT_EQ(after["roleDB"]["diamond"], 100);
    EXPECT_EQ(after["petDB"].size(), 9u) << "the refused draw added nothing";
    EXPECT_EQ(send(world, ann, "DrawManager", "getDrawData")["data"]["drawDB"]["seniorCount"], 1)
        << "the draws record kept";

    // Summoning takes 30 of the 35 stones: once.
    Json summoned = send(world, ann, "PetManager", "summonPet", {{"petID", 10005}});
    ASSERT_EQ(summoned["code"], "success");
    const std::string newPet = summoned["data"]["petID"];
    after = role(world, ann);
    EXPECT_EQ(after["stoneDB"]["20005"], 5);
    EXPECT_EQ(after["petDB"][newPet]["id"], 10005);
    EXPECT_EQ(send(world, ann, "PetManager", "summonPet", {{"petID", 10005}})["code"], "common_game_praram");
    EXPECT_EQ(role(world, ann)["petDB"].size(), after["petDB"].size());

    // Another account's role is its own.
    EXPECT_EQ(role(world, world.server().logIn("bob"))["roleDB"]["diamond"], 200);
}

TEST(DevServerRoleState, GrowthChangesTheAskedPetAndPurchasesAndTheOfflineAwardAnswerTheStoredRole) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    const Json start = role(world, ann);

    // Growth follows the world's rules (GrowthAnswers): pet 103 (level 4) is below its first
    // advance row's level, and the refusal leaves it as it was.
    Json grown = send(world, ann, "PetManager", "advanceGrade", {{"petID", 103}, {"others", Json::array()}});
    EXPECT_EQ(grown["code"], "pet_grade_level") << grown.dump();
    Json pets = role(world, ann)["petDB"];
    EXPECT_EQ(pets["103"], start["petDB"]["103"]);
    EXPECT_EQ(send(world, ann, "PetManager", "advanceGrade", {{"petID", 999}})["code"], "common_game_praram");

    Json upgraded = send(world, ann, "PetManager", "petUpgrade", {{"targetID", 104}});
    ASSERT_EQ(upgraded["code"], "success");
    EXPECT_EQ(upgraded["data"]["targetID"], 104);
    EXPECT_EQ(upgraded["data"]["targetData"]["id"], start["petDB"]["104"]["id"]) << "the asked pet, not the canned one";
    EXPECT_EQ(upgraded["data"]["targetData"]["level"], start["petDB"]["104"]["level"].get<int64_t>() + 1);
    EXPECT_EQ(role(world, ann)["petDB"]["104"]["level"], upgraded["data"]["targetData"]["level"]);
    EXPECT_EQ(role(world, ann)["petDB"]["101"], start["petDB"]["101"]);

    // A new role is below every VIP gift's level; a rename is paid instead.
    EXPECT_EQ(send(world, ann, "Mall", "buyVipPackage", {{"itemID", 40001}})["code"], "common_game_praram");
    Json renamed = send(world, ann, "Player", "modifyRoleName", {{"name", "Ann"}});
    ASSERT_EQ(renamed["code"], "success");
    Json after = role(world, ann);
    EXPECT_EQ(after["roleDB"]["diamond"], 100);

    // The offline award's role record is the stored one, paid for the rename.
    Json offline = send(world, ann, "HandUp", "offlineAward");
    ASSERT_EQ(offline["code"], "success");
    EXPECT_EQ(offline["data"]["roleDB"], after["roleDB"]);

    // The award centre's gold shows in the next reply carrying the role record.
    ASSERT_EQ(send(world, ann, "AwardCenter", "takeAward", {{"awardID", 1}})["code"], "success");
    EXPECT_EQ(send(world, ann, "HandUp", "offlineAward")["data"]["roleDB"]["gold"],
              after["roleDB"]["gold"].get<int64_t>() + 5000);
}

}  // namespace
