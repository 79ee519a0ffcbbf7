// The sample world answers the draws with pets of the summoning previews, picked by a
// seeded generator: the same seed draws the same pets, and a scripted answer still wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/DrawGenerator.h"
#include "platform/net/HttpRequest.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

using namespace platform;
using devserver::DevServer;
using devserver::DrawGenerator;
using devserver::Reply;
using platform::test::DevServerFixture;

namespace {

// The sample world with a role that can pay for the plays below: 30 tickets of each
// kind and 1000 diamonds.
const std::string& paidWorld() {
    static const platform::test::TempDir folder;
    static const std::string path = [] {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", folder.path(), fs::copy_options::recursive);
        const std::string file = folder.path() + "acts/roleInfo.json";
        Json reply = Json::parse(std::ifstream(file));
        reply["data"]["itemDB"]["45001"] = 30;
        reply["data"]["itemDB"]["45002"] = 30;
        reply["data"]["roleDB"]["diamond"] = 1000;
        std::ofstream(file) << reply.dump();
        return folder.path();
    }();
    return path;
}

DevServer::Options sampleWorld(uint64_t seed = DrawGenerator::DEFAULT_SEED) {
    DevServer::Options options;
    options.worldDir = paidWorld();
    options.drawSeed = seed;
    return options;
}

// One draw of the logged-in account, pumped until it is answered; the reply's `data`.
Json draw(DevServerFixture& world, const std::string& uuid, Json params) {
    params["mod"] = "DrawManager";
    Json reply = world.sendSigned(params, uuid);
    EXPECT_EQ(reply.value("code", ""), "success") << reply.dump();
    return reply.value("data", Json::object());
}

// The pet kinds the preview of `flag` shows, and the camp of every pet.
struct Previews {
    std::set<int64_t> junior, medium, senior;
    std::map<int64_t, int64_t> camp;
};
Previews samplePreviews() {
    std::ifstream in(platform::test::sourceFolder() + "res/config/pet.json");
    std::stringstream text;
    text << in.rdbuf();
    Previews previews;
    for (const Json& row : Json::parse(text.str())) {
        const int64_t id = row["ID"];
        previews.camp[id] = row.value("camp", 0);
        if (row.value("drawJuniorRewardShow", 0) > 0) previews.junior.insert(id);
        if (row.value("drawMediumRewardShow", 0) > 0) previews.medium.insert(id);
        if (row.value("drawSeniorRewardShow", 0) > 0) previews.senior.insert(id);
    }
    return previews;
}

// A play: junior single and ten, medium single and ten, senior of camp 2.
std::vector<Json> play(DevServerFixture& world, const std::string& uuid) {
    return {draw(world, uuid, {{"act", "drawJunior"}, {"ten", 0}})["dropData"],
            draw(world, uuid, {{"act", "drawJunior"}, {"ten", 1}})["dropData"],
            draw(world, uuid, {{"act", "drawMedium"}, {"ten", false}})["dropDataArr"],
            draw(world, uuid, {{"act", "drawMedium"}, {"ten", true}})["dropDataArr"],
            draw(world, uuid, {{"act", "drawSenior"}, {"campID", 2}})["dropData"]};
}

std::vector<int64_t> kinds(const std::vector<Json>& lists) {
    std::vector<int64_t> out;
    for (const Json& list : lists)
        for (const Json& drop : list) out.push_back(drop.value("objectID", int64_t(0)));
    return out;
}

}  // namespace

TEST(DevServerDraws, DropPreviewPetsWithNewIdsInTheCountsOfTheirKind) {
    DevServerFixture world(sampleWorld());
    ASSERT_TRUE(world.started());
    const std::string ann = world.server().logIn("ann");
    const Previews previews = samplePreviews();
    ASSERT_FALSE(previews.junior.empty());

    const std::vector<Json> lists = play(world, ann);
    const size_t counts[] = {1, DrawGenerator::JUNIOR_TEN_COUNT, 1, DrawGenerator::MEDIUM_TEN_COUNT, 1};
    const std::set<int64_t>* pools[] = {&previews.junior, &previews.junior, &previews.medium, &previews.medium,
                                        &previews.senior};
    std::set<int64_t> petIds;
    size_t drops = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        ASSERT_TRUE(lists[i].is_array()) << i;
        EXPECT_EQ(lists[i].size(), counts[i]) << i;
        for (const Json& drop : lists[i]) {
            EXPECT_EQ(drop.value("dropType", 0), DrawGenerator::PET_DROP_TYPE);
            EXPECT_EQ(drop.value("objectCount", 0), 1);
            EXPECT_TRUE(pools[i]->count(drop.value("objectID", int64_t(0)))) << i << " " << drop.dump();
            petIds.insert(drop.value("petID", int64_t(0)));
            ++drops;
        }
    }
    EXPECT_EQ(petIds.size(), drops);  // every new pet has an id of its own
    EXPECT_EQ(*petIds.begin(), DrawGenerator::FIRST_PET_ID);
    // The senior draw is of the asked camp.
    EXPECT_EQ(previews.camp.at(lists[4][0]["objectID"]), 2);

    // The rest of the canned reply stands: the draw record, the ticket.
    Json junior = draw(world, ann, {{"act", "drawJunior"}, {"ten", 0}});
    EXPECT_TRUE(junior["drawDB"].is_object());
    EXPECT_EQ(junior["drawItemID"], 45001);
    // Another account counts its own ids from the first.
    const std::string bob = world.server().logIn("bob");
    EXPECT_EQ(draw(world, bob, {{"act", "drawJunior"}, {"ten", 0}})["dropData"][0]["petID"],
              DrawGenerator::FIRST_PET_ID);
}

TEST(DevServerDraws, TheSameSeedDrawsTheSamePetsAndAnotherMayNot) {
    std::vector<int64_t> first, again, other;
    for (auto [seed, out] : {std::pair{DrawGenerator::DEFAULT_SEED, &first}, std::pair{DrawGenerator::DEFAULT_SEED, &again},
                             std::pair{uint64_t(7), &other}}) {
        DevServerFixture world(sampleWorld(seed));
        ASSERT_TRUE(world.started());
        const std::string ann = world.server().logIn("ann");
        const std::string bob = world.server().logIn("bob");
        // Bob's draws do not move Ann's.
        if (out == &again) draw(world, bob, {{"act", "drawMedium"}, {"ten", 1}});
        *out = kinds(play(world, ann));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

// How far an account has drawn is kept with its role: the world run again on its data file
// goes on with the pets that come next, as one run drawing on would.
TEST(DevServerDraws, AWorldRunAgainGoesOnWhereTheAccountsDrawsStopped) {
    std::vector<int64_t> straight;
    {
        DevServerFixture world(sampleWorld());
        const std::string ann = world.server().logIn("ann");
        straight = kinds(play(world, ann));
        for (int64_t kind : kinds(play(world, ann))) straight.push_back(kind);
    }
    platform::test::TempDir folder;
    DevServer::Options options = sampleWorld();
    options.dataFile = folder.path() + "world.sqlite";
    DevServerFixture world(options);
    std::vector<int64_t> kept = kinds(play(world, world.server().logIn("ann")));
    ASSERT_TRUE(world.restart());
    for (int64_t kind : kinds(play(world, world.server().logIn("ann")))) kept.push_back(kind);
    EXPECT_EQ(kept, straight);
}

TEST(DevServerDraws, AScriptedAnswerWins) {
    DevServerFixture world(sampleWorld());
    ASSERT_TRUE(world.started());
    const std::string ann = world.server().logIn("ann");
    const Json exact = Json::array({{{"dropType", 18}, {"objectID", 10001}, {"objectCount", 5}, {"petID", 0}}});
    world.server().onAct("drawJunior", [&](const Json&, const devserver::Request&) {
        return Reply::success(Json{{"drawItemID", 45001}, {"drawItemNum", 10}, {"dropData", exact}});
    });
    EXPECT_EQ(draw(world, ann, {{"act", "drawJunior"}, {"ten", 1}})["dropData"], exact);
}

TEST(DevServerDraws, AKindWithoutPreviewsOrAFailedReplyKeepsTheCannedDrops) {
    platform::test::TempDir dir;
    const std::string table = dir.write("pet.json", R"([
        {"ID": 1, "camp": 1, "drawJuniorRewardShow": 1, "drawMediumRewardShow": 0, "drawSeniorRewardShow": "1"},
        {"ID": 2, "camp": 2, "drawJuniorRewardShow": 0, "drawMediumRewardShow": 0, "drawSeniorRewardShow": 0}])");
    DrawGenerator draws(5, table);
    Reply canned = Reply::success(Json{{"dropData", Json::array({{{"objectID", 99}}})}, {"dropDataArr", Json::array()}});

    // One preview pet: every drop is it; a camp with no senior preview draws from all.
    auto junior = draws.answer("drawJunior", {{"params", {{"ten", 1}}}}, "u", canned);
    ASSERT_TRUE(junior);
    Json drops = Json::parse(junior->dataText)["dropData"];
    ASSERT_EQ(drops.size(), DrawGenerator::JUNIOR_TEN_COUNT);
    for (const Json& drop : drops) EXPECT_EQ(drop["objectID"], 1);
    auto senior = draws.answer("drawSenior", {{"campID", 2}}, "u", canned);
    ASSERT_TRUE(senior);
    EXPECT_EQ(Json::parse(senior->dataText)["dropData"][0]["objectID"], 1);

    EXPECT_FALSE(draws.answer("drawMedium", {{"ten", 1}}, "u", canned));  // no medium preview
    EXPECT_FALSE(draws.answer("drawJunior", Json::object(), "u", Reply::error("draw_item_not_enough")));
    EXPECT_FALSE(draws.answer("summonPet", Json::object(), "u", canned));
    EXPECT_FALSE(DrawGenerator(5, dir / "missing.json").answer("drawJunior", Json::object(), "u", canned));
}
