// The local world refuses what a real game server would refuse, so a faulty client is
// caught in the tests instead of being answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "devserver/AccountBook.h"
#include "devserver/DevServer.h"
#include "devserver/RequestSigning.h"
#include "platform/net/HttpRequest.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

using namespace platform;
using devserver::DevServer;
using devserver::RequestSigning;
using platform::test::DevServerFixture;

namespace {

// One signed request to `path` of the world, pumped until it ends; the reply's JSON. It
// carries the account's session token and is dated a second after the one before.
Json ask(DevServerFixture& world, const std::string& path, const std::string& params, const std::string& uuid) {
    static int64_t last = 0;
    last = std::max<int64_t>(last + 1, 1767225600);
    const std::string tm = std::to_string(last);
    auto request = HttpRequest::create(
        world.server().baseUrl() + path,
        {{"params", params},
         {"uuid", uuid},
         {"token", world.server().sessionToken(uuid)},
         {"tm", tm},
         {"ver", "10000000"},
         {"sign", RequestSigning::requestSign(RequestSigning::DEFAULT_KEY, uuid, tm, params)}});
    auto body = std::make_shared<std::string>();
    auto ended = std::make_shared<bool>(false);
    request->setListener([body, ended](HttpEvent, const HttpResponse& response) {
        *body = response.body;
        *ended = true;
    });
    EXPECT_TRUE(request->start());
    EXPECT_TRUE(world.pumpUntil([&] { return *ended; })) << path << " " << params;
    return Json::parse(*body, nullptr, false);
}

}  // namespace

TEST(DevServerStrict, RefusesWhatAGameServerWouldRefuse) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    ASSERT_TRUE(world.started());
    const std::string ann = world.server().logIn("ann");
    const std::string roleInfo = R"({"act":"roleInfo","mod":"Player"})";
    const std::string login = R"({"act":"login","mod":"Login","aname":"bob","passwd":"AB"})";
    const std::string registerBob = R"({"act":"register","mod":"Login","aname":"bob","passwd":"AB"})";

    struct Case {
        const char* what;
        std::string path;
        std::string params;
        std::string uuid;
        const char* code;
    };
    const Case cases[] = {
        {"a logged-in account on its game server", "/game.php", roleInfo, ann, "success"},
        {"the other game server of the list", "/meadow.php", roleInfo, ann, "success"},
        {"an action under another module", "/game.php", R"({"act":"roleInfo","mod":"Mall"})", ann, "common_act_unknown"},
        {"an action no key sends", "/game.php", R"({"act":"roleInfoAll","mod":"Player"})", ann, "common_act_unknown"},
        {"a uuid that never logged in", "/game.php", roleInfo, "someone-else", "common_offline_outtime"},
        {"no uuid at all", "/game.php", roleInfo, "", "common_offline_outtime"},
        {"a game action on the account folder", "/account.php", roleInfo, ann, "common_act_unknown"},
        {"a game action on a path no server has", "/games.php", roleInfo, ann, "common_act_unknown"},
        {"registration on a game server that is not the last", "/meadow.php", registerBob, "", "common_act_unknown"},
        {"registration on the account folder of the list", "/account.php", registerBob, "", "common_act_unknown"},
        {"an account action under a game module", "/game.php",
         R"({"act":"register","mod":"Player","aname":"bob","passwd":"AB"})", "", "common_act_unknown"},
        {"registration on the last game server", "/game.php", registerBob, "", "success"},
        {"login on a game server that is not the last", "/meadow.php", login, "", "common_act_unknown"},
        {"login on the last game server", "/game.php", login, "", "success"},
    };
    for (const auto& c : cases) {
        Json reply = ask(world, c.path, c.params, c.uuid);
        EXPECT_EQ(reply.value("code", ""), c.code) << c.what;
    }
}

TEST(DevServerStrict, AnAccountThatLoggedInHerePlaysAndReceivesItsToken) {
    DevServerFixture world(DevServerFixture::sampleWorld());
    ASSERT_TRUE(world.started());
    Json registered = ask(world, "/game.php", R"({"act":"register","mod":"Login","aname":"cat","passwd":"CD"})", "");
    ASSERT_EQ(registered.value("code", ""), "success");
    const std::string uuid = registered["data"]["accountDB"]["aUUID"];

    const std::string token = registered.value("token", "");
    EXPECT_EQ(token.size(), 32u) << "a session token of 16 random bytes";
    EXPECT_EQ(world.server().sessionToken(uuid), token);

    // The role information hands out the session's token, not the world folder's.
    Json role = ask(world, "/game.php", R"({"act":"roleInfo","mod":"Player"})", uuid);
    EXPECT_EQ(role.value("code", ""), "success");
    EXPECT_EQ(role.value("token", ""), token);
}

// The sample world's canned role has every account playing; with new players on (the
// devserver run by hand), an account registered here meets role creation first, and has
// the role once it has made one.
TEST(DevServerStrict, ARegisteredAccountIsANewPlayerUntilItMakesARole) {
    DevServer::Options options = DevServerFixture::sampleWorld();
    options.newPlayers = true;
    DevServerFixture world(options);
    ASSERT_TRUE(world.started());
    const std::string roleInfo = R"({"act":"roleInfo","mod":"Player"})";
    Json registered = ask(world, "/game.php", R"({"act":"register","mod":"Login","aname":"cara","passwd":"CD"})", "");
    ASSERT_EQ(registered.value("code", ""), "success");
    const std::string cara = devserver::AccountBook::accountIdFor("cara");
    const Json newbie = {{"newbie", 1}, {"praiseCnt", 0}, {"marks", Json::object()}};
    EXPECT_EQ(ask(world, "/game.php", roleInfo, cara)["data"], newbie);

    Json created = ask(world, "/game.php", R"({"act":"roleCreate","mod":"Player","name":"Cara","face":1})", cara);
    ASSERT_EQ(created.value("code", ""), "success");
    Json role = ask(world, "/game.php", roleInfo, cara)["data"];
    EXPECT_EQ(role.value("newbie", -1), 0);
    EXPECT_TRUE(role.contains("roleDB"));
    // Another server of the list has no role of hers yet; a signed-in account has its role.
    EXPECT_EQ(ask(world, "/meadow.php", roleInfo, cara)["data"], newbie);
    EXPECT_EQ(ask(world, "/game.php", roleInfo, world.server().logIn("dan"))["data"].value("newbie", -1), 0);
}
