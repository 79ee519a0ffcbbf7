// The world's acts are looked up in one table: an act a module (here, the test) adds is
// answered on the account's stored role, a success's change is kept and a refusal's is
// dropped, a "<mod>.<act>" name is answered only under that mod, a name is taken once, and
// an act nobody registered is still unknown.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/ActTable.h"
#include "devserver/DevServer.h"
#include "platform/core/JsonField.h"
#include "support/DevServerFixture.h"

using namespace platform;
using devserver::ActCall;
using devserver::Reply;
using platform::test::DevServerFixture;

namespace {

Json send(DevServerFixture& world, const std::string& uuid, const std::string& mod, const std::string& act,
          Json params = Json::object()) {
    params["mod"] = mod;
    params["act"] = act;
    return world.sendSigned(params, uuid);
}

// Pays `amount` gold into the role, then refuses when the gold it leaves is below zero:
// the change made before the refusal must not be kept.
Reply payGold(ActCall& call) {
    const int64_t amount = JsonField::wholeOr(call.params, "amount", 0);
    Json& role = call.state["roleDB"];
    role["gold"] = JsonField::wholeOr(role, "gold", 0) + amount;
    if (role["gold"].get<int64_t>() < 0) return Reply::error("role_gold_not_enough");
    return Reply::success(Json{{"roleDB", role}});
}

TEST(DevServerActTable, AnAddedActChangesTheStoredRoleAndARefusalChangesNothing) {
    DevServerFixture world(DevServerFixture::lenient(DevServerFixture::sampleWorld()));
    ASSERT_TRUE(world.server().addAct("payGold", payGold));
    const std::string ann = world.server().logIn("ann");
    const Json info = send(world, ann, "Player", "roleInfo");
    ASSERT_TRUE(info["data"]["roleDB"]["gold"].is_number_integer()) << info.dump().substr(0, 300);
    const int64_t start = info["data"]["roleDB"]["gold"].get<int64_t>();

    Json paid = send(world, ann, "Shop", "payGold", {{"amount", 50}});
    ASSERT_EQ(paid["code"], "success") << paid.dump();
    EXPECT_EQ(paid["data"]["roleDB"]["gold"], start + 50) << "answered from the stored role";
    paid = send(world, ann, "Shop", "payGold", {{"amount", 25}});
    EXPECT_EQ(paid["data"]["roleDB"]["gold"], start + 75) << "the second act sees the first one's change";

    EXPECT_EQ(send(world, ann, "Shop", "payGold", {{"amount", -(start + 1000)}})["code"], "role_gold_not_enough");
    EXPECT_EQ(send(world, ann, "Player", "roleInfo")["data"]["roleDB"]["gold"], start + 75)
        << "the role reply carries the kept change, and not the refused one";

    const std::string bob = world.server().logIn("bob");
    EXPECT_EQ(send(world, bob, "Player", "roleInfo")["data"]["roleDB"]["gold"], start) << "another role is its own";
}

TEST(DevServerActTable, ANameIsTakenOnceAModNameAnswersOnlyThereAndAnUnknownActIsRefused) {
    DevServerFixture world(DevServerFixture::lenient(DevServerFixture::sampleWorld()));
    devserver::DevServer& server = world.server();
    const auto answer = [](const char* who) {
        return [who](ActCall&) { return Reply::success(Json{{"who", who}}); };
    };
    EXPECT_TRUE(server.addAct("Shop.peek", answer("shop")));
    EXPECT_FALSE(server.addAct("Shop.peek", answer("again"))) << "a taken name";
    EXPECT_FALSE(server.addAct("modifyRoleName", answer("again"))) << "a module's act";
    EXPECT_FALSE(server.addAct("peekEmpty", devserver::ActTable::Answer())) << "no answer";
    const std::string ann = server.logIn("ann");

    EXPECT_EQ(send(world, ann, "Shop", "peek")["data"]["who"], "shop");
    EXPECT_EQ(send(world, ann, "Mall", "peek")["code"], "common_act_unknown") << "only under its mod";
    EXPECT_TRUE(server.addAct("peek", answer("any")));
    EXPECT_EQ(send(world, ann, "Mall", "peek")["data"]["who"], "any");
    EXPECT_EQ(send(world, ann, "Shop", "peek")["data"]["who"], "shop") << "the mod's own comes first";

    EXPECT_EQ(send(world, ann, "Shop", "peekEmpty")["code"], "common_act_unknown");
    EXPECT_EQ(send(world, ann, "Shop", "noSuchAct")["code"], "common_act_unknown");
    // The world's own acts still answer through the table.
    EXPECT_EQ(send(world, ann, "Player", "modifyRoleFace", {{"face", 0}})["code"], "role_face_locked");
}

}  // namespace
