// The sample world renames roles and changes faces: the cost taken from what the account
// has left, each refusal, and the faces a role may take.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/RoleEdits.h"
#include "platform/net/HttpRequest.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

using namespace platform;
using devserver::DevServer;
using platform::test::DevServerFixture;

namespace {

// One request of the account, pumped until answered: the whole reply.
Json send(DevServerFixture& world, const std::string& uuid, const std::string& act, Json params) {
    params["mod"] = "Player";
    params["act"] = act;
    return world.sendSigned(params, uuid);
}

std::string code(const Json& reply) { return reply.value("code", ""); }

TEST(DevServerRoleEdits, ARenamePaysFromWhatIsLeftAndEachRefusalHasItsCode) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann"), bob = world.server().logIn("bob");
    // The sample role has 200 diamonds; a rename costs the client's 100.
    Json first = send(world, ann, "modifyRoleName", {{"name", "Zo%C3%AB+Ray"}});
    ASSERT_EQ(code(first), "success") << first.dump();
    EXPECT_EQ(first["data"]["roleDB"]["roleName"], "Zoë Ray");
    EXPECT_EQ(first["data"]["roleDB"]["diamond"], 100);
    struct Case {
        std::string uuid, name, code;
    };
    const Case cases[] = {
        {ann, "", "common_game_praram"},
        {ann, "Abcdefghijk", "common_game_praram"},       // eleven characters
        {ann, "%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9", "success"},  // five characters of two bytes
        {bob, "Zo%C3%AB+Ray", "success"},                 // ann's former name is free again
        {bob, "%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9", "role_name_exist"},
        {ann, "Max", "role_diamond_not_enough"},          // 0 left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code(send(world, c.uuid, "modifyRoleName", {{"name", c.name}})), c.code);
    }
}

TEST(DevServerRoleEdits, AFaceIsSetWhenItIsFreeOrItsPetIsOwned) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    const std::string ann = world.server().logIn("ann");
    struct Case {
        int64_t face;
        std::string code;
    };
    // Face rows 1-8 are free and 9 locked; the sample role owns pet 10001, not 10011.
    for (const Case& c : {Case{3, "success"}, Case{9, "role_face_locked"}, Case{10001, "success"},
                          Case{10011, "role_face_locked"}, Case{77, "role_face_locked"}}) {
        SCOPED_TRACE(c.face);
        Json reply = send(world, ann, "modifyRoleFace", {{"face", c.face}});
        EXPECT_EQ(code(reply), c.code);
        if (c.code == "success") EXPECT_EQ(reply["data"]["face"], c.face);
    }
}

}  // namespace
