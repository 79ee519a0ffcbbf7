// The sample world sells, decomposes and rebirths on the role's stored state: each answer
// in its shape, a preview that changes nothing, the role's next reply without what was
// sold or decomposed, and each refusal leaving the world as it was.
//
// The sample role (5000 gold, 200 diamonds): team pets 101, 102, 103, standby pet 104,
// ally 105, free pets 106, 107 (level 1) and exp pet 108; pet 101 (level 5, 30
// experience) wears piece 201 (level 5) and relic 301 (level 3); pieces 202 and 203 and
// relics 302 and 303 are free at level 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "platform/net/HttpRequest.h"
#include "devserver/SaleAnswers.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

using namespace platform;
using platform::test::DevServerFixture;

namespace {

// GoogleTest builds a new fixture for each test, so every one starts from an unspent sample role
// with ann logged in, and the absolute amounts expected below do not depend on test order.
class DevServerSale : public ::testing::Test {
protected:
    DevServerSale() : world(DevServerFixture::sampleWorld()) { ann = world.server().logIn("ann"); }

    // Sends one signed request as ann and blocks by pumping the world until the listener has run.
    // The listener holds the body and the flag through shared pointers, so a reply arriving after
    // the pump gave up still writes to live memory. `params` is a copy, so the caller's object
    // does not gain `mod` and `act`.
    Json send(const std::string& mod, const std::string& act, Json params) {
        params["mod"] = mod;
        params["act"] = act;
        auto request = HttpRequest::create(world.signedGameUrl(params.dump(), ann));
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
    // Asks the server for the role again, so the tests compare what a client would be told next,
    // not what the previous answer claimed.
    Json role() { return send("Player", "roleInfo", {{"device_id", "d"}})["data"]; }
    static std::string code(const Json& reply) { return reply.value("code", ""); }

    DevServerFixture world;
    std::string ann;
};

TEST_F(DevServerSale, ASaleRemovesWhatWasSoldAndPaysItsGold) {
    Json sold = send("PetManager", "petSale", {{"pets", {104, 108}}});
    ASSERT_EQ(code(sold), "success") << sold.dump();
    EXPECT_EQ(sold["data"]["pets"], Json::array({104, 108}));
    // The price is taken from the reply and only has to be positive; the check that matters is
    // that the stored gold rises by exactly that amount.
    const int64_t gold = sold["data"]["goldTotal"].get<int64_t>();
    EXPECT_GT(gold, 0);
    Json after = role();
    EXPECT_FALSE(after["petDB"].contains("104"));
    EXPECT_FALSE(after["petDB"].contains("108"));
    EXPECT_EQ(after["roleDB"]["gold"], 5000 + gold);

    Json pieces = send("Equip", "equipSale", {{"equips", {202}}});
    ASSERT_EQ(code(pieces), "success") << pieces.dump();
    const int64_t pieceGold = pieces["data"]["goldTotal"].get<int64_t>();
    EXPECT_GT(pieceGold, 0) << "the row's sellGold";
    Json relics = send("Holy", "holySale", {{"holys", {302, 303}}});
    ASSERT_EQ(code(relics), "success") << relics.dump();
    after = role();
    EXPECT_FALSE(after["equipDB"].contains("202"));
    EXPECT_FALSE(after["holyDB"].contains("302"));
    // Gold accumulates over the three sales, so a sale that paid twice, or not at all, breaks this
    // sum even if its own reply looked right.
    EXPECT_EQ(after["roleDB"]["gold"], 5000 + gold + pieceGold + relics["data"]["goldTotal"].get<int64_t>());
}

TEST_F(DevServerSale, APreviewAnswersWhatWouldComeBackAndChangesNothing) {
    // Worn pieces and relics are refused for recycling, so 201 and 301 come off first. This has to
    // happen before `before` is taken, because taking them off changes the role too.
    ASSERT_EQ(code(send("Equip", "takeOffEquip", {{"equipID", 201}})), "success");
    ASSERT_EQ(code(send("Holy", "takeOffHoly", {{"holyID", 301}})), "success");
    const Json before = role();
    struct Case {
        const char* mod;
        const char* act;
        Json params;
        const char* member;
    };
    // Type 0 asks for the preview. Each case names one member that its answer must carry, which
    // tells the answer shapes apart.
    const std::vector<Case> cases = {
        {"PetManager", "decompose", {{"pets", {106, 107}}, {"type", 0}}, "spirit"},
        {"PetManager", "petReborn", {{"petID", 104}, {"type", 0}}, "petArr"},
        {"Equip", "equipDecompose", {{"equips", {202}}, {"type", 0}}, "titan"},
        {"Equip", "equipReborn", {{"equipID", 201}, {"type", 0}}, "diamondExpend"},
        {"Holy", "holyReborn", {{"holyID", 301}, {"type", 0}}, "holyArr"},
    };
    for (const auto& c : cases) {
        Json reply = send(c.mod, c.act, c.params);
        EXPECT_EQ(code(reply), "success") << c.act << " " << reply.dump();
        EXPECT_TRUE(reply["data"].contains(c.member)) << c.act;
    }
    // One comparison after the loop covers all five previews, since a change made by any of them
    // would still show here.
    EXPECT_EQ(role(), before);
}

TEST_F(DevServerSale, PerformedRecyclingTakesAndCreditsOnTheStoredRole) {
    // Type 1 performs what type 0 only previews: pets 106 and 107 go, and the 20 spirit announced
    // for the two together must be found on the role.
    Json decomposed = send("PetManager", "decompose", {{"pets", {106, 107}}, {"type", 1}});
    ASSERT_EQ(code(decomposed), "success") << decomposed.dump();
    EXPECT_EQ(decomposed["data"]["spirit"], 20);
    Json after = role();
    EXPECT_FALSE(after["petDB"].contains("106"));
    EXPECT_EQ(after["roleDB"]["spirit"], 20);

    Json reborn = send("PetManager", "petReborn", {{"petID", 104}, {"type", 1}});
    ASSERT_EQ(code(reborn), "success") << reborn.dump();
    // The rebirth costs 50 of the 200 diamonds, hence the 150 below. The pet stays under its id
    // 104 at level 1, unlike the reborn piece further down, which leaves the role.
    EXPECT_EQ(reborn["data"]["diamondExpend"], 50);
    after = role();
    EXPECT_EQ(after["petDB"]["104"]["level"], 1);
    EXPECT_EQ(after["petDB"]["104"]["wait_for_battle"], 1) << "the reborn pet keeps its place";
    EXPECT_EQ(after["roleDB"]["diamond"], 150);

    // Pieces and relics worn by a pet are not recycled; taken off they are.
    EXPECT_EQ(code(send("Equip", "equipReborn", {{"equipID", 201}, {"type", 1}})), "common_game_praram");
    ASSERT_EQ(code(send("Equip", "takeOffEquip", {{"equipID", 201}})), "success");
    Json piece = send("Equip", "equipReborn", {{"equipID", 201}, {"type", 1}});
    ASSERT_EQ(code(piece), "success") << piece.dump();
    EXPECT_FALSE(role()["equipDB"].contains("201"));
    // 150 were left after the pet; the refused attempt on the worn piece took nothing and the
    // performed one took 20, which leaves 130.
    EXPECT_EQ(role()["roleDB"]["diamond"], 130);
}

TEST_F(DevServerSale, EachRefusalLeavesTheWorldAsItWas) {
    const Json before = role();
    struct Case {
        const char* mod;
        const char* act;
        Json params;
        const char* code;
        const char* why;
    };
    // One id more than the 100 a sale may name.
    Json hundredAndOne = Json::array();
    for (int64_t id = 1; id <= 101; ++id) hundredAndOne.push_back(id);
    // The cases share one world and run in order, so each must leave it untouched for the next. In
    // {106, 999} the first pet could be sold alone, which shows that one bad id refuses the whole
    // list. {106, 106} guards against paying twice for one pet. The empty list is spelled
    // `Json::array()` because plain braces would make a null. A missing type is refused too, not
    // taken as a preview.
    const std::vector<Case> cases = {
        {"PetManager", "petSale", {{"pets", {101}}}, "common_game_praram", "a team pet"},
        {"PetManager", "petSale", {{"pets", {105}}}, "common_game_praram", "an ally"},
        {"PetManager", "petSale", {{"pets", {106, 999}}}, "common_game_praram", "one pet not owned"},
        {"PetManager", "petSale", {{"pets", {106, 106}}}, "common_game_praram", "a pet twice"},
        {"PetManager", "petSale", {{"pets", Json::array()}}, "common_game_praram", "no pet"},
        {"PetManager", "petSale", {{"pets", "106"}}, "common_game_praram", "not a list"},
        {"PetManager", "petSale", {{"pets", hundredAndOne}}, "common_game_praram", "more than 100"},
        {"Equip", "equipSale", {{"equips", {201}}}, "common_game_praram", "a worn piece"},
        {"Holy", "holySale", {{"holys", {301}}}, "common_game_praram", "a worn relic"},
        {"Holy", "holySale", {{"holys", {399}}}, "common_game_praram", "a relic not owned"},
        {"PetManager", "decompose", {{"pets", {104}}, {"type", 1}}, "common_game_praram", "a standby pet"},
        {"PetManager", "decompose", {{"pets", {106}}, {"type", 2}}, "common_game_praram", "no such type"},
        {"PetManager", "decompose", {{"pets", {106}}}, "common_game_praram", "no type"},
        {"PetManager", "petReborn", {{"petID", 106}, {"type", 1}}, "common_game_praram", "an untouched pet"},
        {"PetManager", "petReborn", {{"petID", 101}, {"type", 1}}, "common_game_praram", "a team pet"},
        {"PetManager", "petReborn", {{"petID", 999}, {"type", 1}}, "common_game_praram", "a pet not owned"},
        {"Equip", "equipDecompose", {{"equips", {201}}, {"type", 1}}, "common_game_praram", "a worn piece"},
        {"Equip", "equipReborn", {{"equipID", 202}, {"type", 1}}, "common_game_praram", "a piece at level 1"},
        {"Holy", "holyReborn", {{"holyID", 302}, {"type", 1}}, "common_game_praram", "a relic at level 1"},
    };
    // Nearly the same code is expected throughout, so `why` is what identifies a failing case.
    for (const auto& c : cases) EXPECT_EQ(code(send(c.mod, c.act, c.params)), c.code) << c.why;
    EXPECT_EQ(role(), before);
}

// Calls the answers directly on a hand-made state, without a server, because the sample role's 200
// diamonds are too many to reach these refusals.
TEST(SaleAnswers, ARebirthTheDiamondsCannotPayIsRefusedAndChangesNothing) {
    const devserver::SaleAnswers answers(platform::test::sourceFolder() + "res/config/");
    // Each item is above level 1 and neither worn nor placed, so the diamonds are the only thing
    // left to refuse it for. 49 is one short of the pet's price of 50.
    Json state = {{"roleDB", {{"gold", 0}, {"diamond", 49}}},
                  {"petDB", {{"7", {{"id", 10001}, {"level", 9}, {"formation", 0}, {"ally", 0}}}}},
                  {"holyDB", {{"8", {{"id", 60001}, {"enhance", 4}, {"owner", 0}}}}},
                  {"equipDB", {{"9", {{"id", 30001}, {"enhance", 3}, {"owner", 0}}}}}};
    const Json before = state;
    EXPECT_EQ(answers.answer("petReborn", {{"petID", 7}, {"type", 1}}, state)->code, "role_diamond_not_enough");
    EXPECT_EQ(answers.answer("holyReborn", {{"holyID", 8}, {"type", 1}}, state)->code, "role_diamond_not_enough");
    // A piece costs 20, so 49 would pay for it; 19 is again one short.
    state["roleDB"]["diamond"] = 19;
    EXPECT_EQ(answers.answer("equipReborn", {{"equipID", 9}, {"type", 1}}, state)->code, "role_diamond_not_enough");
    // Undoes the test's own change, so that the comparison shows only what the answers did to the
    // state.
    state["roleDB"]["diamond"] = 49;
    EXPECT_EQ(state, before);
    // An act that is not handled here gives an empty optional, which differs from a refusal: that
    // one is a value with a code.
    EXPECT_FALSE(answers.answer("roleInfo", Json::object(), state).has_value()) << "not an act of these";
}

}  // namespace
